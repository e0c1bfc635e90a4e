#pragma once
// The Halvek's enumerations: those of the family, and its own mixer inputs and buses, game and
// headphone sources, meters and logic change codes.
#include "devices/halvekfamily/Types.h"

#include <cstdint>

namespace Devices::Halvek::Types
{

using namespace HalvekFamily::Types;

enum class GameSource : std::uint8_t
{
    Toslink = 0,
    AuxIn = 1,
    Usb = 2,
    Dante = 3,
    Sdi = 4,
};
inline constexpr std::uint8_t cMaxGameSource = 4;

enum class HpSource : std::uint8_t
{
    HalvekMix = 0,
    Dante13_14 = 1,
    Dante15_16 = 2,
    Noise = 3,
};

enum class MixerBus : std::uint8_t
{
    Team = 0,
    Game = 1,
    Mix1 = 2,
    Mix2 = 3,
    Mix3 = 4,
    Mix4 = 5,
    Mix5 = 6,
    Usb = 7,
    _NumItems = 8,
};

enum class MixerInput : std::uint8_t
{
    Mic = 0,
    Noise = 1,
    UsbLR = 2,
    ToslinkLR = 3,
    AuxLR = 4,
    Sdi12 = 5,
    Sdi34 = 6,
    Sdi56 = 7,
    Sdi78 = 8,
    GameLR = 9,
    Team1 = 10,
    Team2 = 11,
    Team3 = 12,
    Team4 = 13,
    Team5 = 14,
    Team6 = 15,
    Coach = 16,
    Referee = 17,
    Extra1 = 18,
    Extra2 = 19,
    Extra3LR = 20,
    Extra4LR = 21,
    _NumItems = 22,
};

// Where each level lies in the status meters of a 16-channel unit (product 111); a stereo
// source takes its index (left) and the next.
enum class MeterHalvek16 : std::int32_t
{
    MicIn = 0,
    _Unused1 = 1,
    UsbIn = 2,
    SpdifIn = 4,
    AuxIn = 6,
    SdiIn = 8, // four pairs
    TeamMix = 16,
    GameMix = 18,
    UsbOut = 20,
    Hp = 22,
    TalkOut1 = 24,
    TalkOut2 = 25,
    Mix1Out = 26,
    Mix2Out = 28,
    Mix3Out = 30,
    Mix4Out = 32,
    Mix5Out = 34,
    Mix6Out = 36,
    Mix7Out = 38,
    GameIn = 40,
    TeamIn = 42, // six single levels
    CoachIn = 48,
    RefereeIn = 49,
    Extra1In = 50,
    Extra2In = 51,
    Extra3In = 52,
    Extra4In = 54,
    _NumItems = 56,
};

// The same for an 8-channel unit.
enum class MeterHalvek8 : std::int32_t
{
    MicIn = 0,
    _Unused1 = 1,
    UsbIn = 2,
    SpdifIn = 4,
    AuxIn = 6,
    SdiIn = 8,
    TeamMix = 16,
    GameMix = 18,
    UsbOut = 20,
    Hp = 22,
    TalkOut1 = 24,
    TalkOut2 = 25,
    Mix1Out = 26,
    Mix2Out = 28,
    Mix3Out = 30,
    GameIn = 32,
    TeamIn = 34, // four single levels
    CoachIn = 38,
    RefereeIn = 39,
    _Unused3 = 40,
    _NumItems = 56,
};

enum class LogicReportType : std::uint8_t
{
    Volume = 0,
    Pan = 1,
    Led = 2,
    Role = 3,
    ButtonMode = 4,
    ButtonSolo = 5,
    UiLock = 6,
    UnitId = 7,
};

} // namespace Devices::Halvek::Types
