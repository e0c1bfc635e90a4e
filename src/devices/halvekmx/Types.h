#pragma once
// The HalvekMx's enumerations: those of the family, and its own mixer inputs and buses, game and
// headphone sources, meters and logic change codes.
#include "devices/halvekfamily/Types.h"

#include <cstdint>

namespace Devices::HalvekMx::Types
{

using namespace HalvekFamily::Types;

enum class GameSource : std::uint8_t
{
    Toslink = 0,
    AuxIn = 1,
    Usb = 2,
    Dante = 3,
};
inline constexpr std::uint8_t cMaxGameSource = 3;

enum class HpSource : std::uint8_t
{
    HalvekMix = 0,
    Dante29_30 = 1,
    Dante31_32 = 2,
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
    Mix6 = 7,
    Mix7 = 8,
    Mix8 = 9,
    Mix9 = 10,
    Mix10 = 11,
    Mix11 = 12,
    Mix12 = 13,
    Usb = 14,
    _NumItems = 15,
};

enum class MixerInput : std::uint8_t
{
    Mic = 0,
    Noise = 1,
    Gen1000Hz = 2,
    Gen750Hz = 3,
    Usb1LR = 4,
    Usb2LR = 5,
    ToslinkLR = 6,
    AuxLR = 7,
    Din1LR = 8,
    Din3LR = 9,
    Din5LR = 10,
    Din7LR = 11,
    Din9LR = 12,
    Din11LR = 13,
    Din13LR = 14,
    Din15LR = 15,
    GameLR = 16,
    Team1 = 17,
    Team2 = 18,
    Team3 = 19,
    Team4 = 20,
    Team5 = 21,
    Team6 = 22,
    Coach = 23,
    Referee = 24,
    Extra1 = 25,
    Extra2 = 26,
    Extra3LR = 27,
    Extra4LR = 28,
    _NumItems = 29,
};

// Where each level lies in the status meters; a stereo source takes its index (left) and the
// next.
enum class Meter : std::int32_t
{
    MicIn = 0,
    _Unused1 = 1,
    Usb1In = 2,
    Usb2In = 4,
    ToslinkIn = 6,
    AuxIn = 8,
    TeamMix = 10,
    GameMix = 12,
    UsbOut = 14,
    Hp = 16,
    _Unused2 = 18,
    TalkOut1 = 20,
    TalkOut2 = 21,
    HalvekFeed = 22,
    GameFeed = 24,
    TeamFeed = 26,
    Mix1Out = 28,
    Mix2Out = 30,
    Mix3Out = 32,
    Mix4Out = 34,
    Mix5Out = 36,
    Mix6Out = 38,
    Mix7Out = 40,
    Mix8Out = 42,
    Mix9Out = 44,
    Mix10Out = 46,
    Mix11Out = 48,
    Mix12Out = 50,
    Din1_2 = 52,
    Din3_4 = 54,
    Din5_6 = 56,
    Din7_8 = 58,
    Din9_10 = 60,
    Din11_12 = 62,
    Din13_14 = 64,
    Din15_16 = 66,
    GameIn = 68,
    TeamIn = 70, // six single levels
    CoachIn = 76,
    RefereeIn = 77,
    Extra1In = 78,
    Extra2In = 79,
    Extra3In = 80,
    Extra4In = 82,
    _NumItems = 84,
};

enum class LogicReportType : std::uint8_t
{
    Volume = 0,
    Pan = 1,
    Led = 2,
    Role = 3,
    ButtonMode = 4,
    UiLock = 5,
    UnitId = 6,
};

} // namespace Devices::HalvekMx::Types
