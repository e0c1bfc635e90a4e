#pragma once
// Vennic: four talk buttons (PGM and three talkback), eight pots and the microphone. Its
// enumerations, labels, preset parts and the layout the compact units' design reads: the
// command ids, the 24-byte Ui report (u16 button modes, u16 pot modes, volume and pan per pot
// at 4 + 2p and 5 + 2p, the PGM mute enables at 20) and the one-byte LED field.
#include "devices/compactunits/DeviceDefs.h"
#include "devices/compactunits/models/PresetType.h"
#include "devices/compactunits/models/UnitLayout.h"
#include "devices/vennic/models/Command.h"
#include "devices/vennic/models/UiReportType.h"
#include "vt/device/models/PresetDescriptor.h"

#include <array>
#include <string_view>

namespace Devices::Vennic
{

enum class PotFunction : std::int32_t
{
    Cue1 = 0,
    Cue2 = 1,
    Cue3 = 2,
    Cue4 = 3,
    Hp = 4,
    Sidetone = 5,
    Aux = 6,
    Background = 7,
    _NumFunctions = 8,
    _First = 0,
};

enum class Button : std::int32_t
{
    Pgm = 0,
    Tb1 = 1,
    Tb2 = 2,
    Tb3 = 3,
    _NumButtons = 4,
    _First = 0,
};

enum class DanteInput : std::int32_t
{
    Cue1,
    Cue2,
    Cue3,
    Cue4,
    AuxRx1,
    AuxRx2,
    BkgRxL,
    BkgRxR,
};

enum class DanteOutput : std::int32_t
{
    Pgm,
    LazyMic,
    HpL,
    HpR,
    Tb1,
    Tb2,
    Tb3,
    TestTone,
};

struct DeviceDefs : CompactUnits::DeviceDefs
{
    static constexpr std::uint32_t NumChannels = 4;
    static constexpr std::uint32_t NumPots = 8;

    // The cue pots carry the names of the talk buttons.
    static constexpr std::array<std::string_view, NumPots> PotNames{"PGM",    "TB 1",     "TB 2",    "TB 3",
                                                                    "Master", "Sidetone", "Aux 1-2", "IS"};
    static constexpr std::array<std::string_view, NumChannels> ButtonNames{"PGM", "TB 1", "TB 2", "TB 3"};

    // Whether its settings record holds the narrow-strips byte (DeviceSettings).
    static constexpr bool HasNarrowChannels = false;

    static constexpr CompactUnits::Models::UnitLayout Layout = []
    {
        using Models::Command;
        using Code = Models::UiReportType;
        const auto id = [](Command c) { return static_cast<std::uint8_t>(c); };
        const auto code = [](Code c) { return static_cast<std::int32_t>(c); };
        CompactUnits::Models::UnitLayout l;
        l.commands = {.micGain = id(Command::MicGain),
                      .phantom = id(Command::Phantom),
                      .compressor = id(Command::Compressor),
                      .potVolume = id(Command::PotVolume),
                      .potPan = id(Command::PotPan),
                      .button = id(Command::Button),
                      .buttonMode = id(Command::ButtonMode),
                      .pgmMuteEnable = id(Command::PgmMuteEnable),
                      .potMode = id(Command::PotMode),
                      .micGainLock = id(Command::MicGainLock),
                      .phantomLock = id(Command::PhantomLock)};
        l.ui.size = 24;
        l.ui.buttonModes = {0, 2, 4, NumChannels, code(Code::ButtonModes)};
        l.ui.potModes = {2, 2, 2, NumPots, code(Code::PotModes)};
        l.ui.buttonBitsKind = CompactUnits::Models::ButtonBits::PgmMuteEnables;
        l.ui.buttonBits = {20, 1, 1, NumChannels, code(Code::PgmMuteEnables)};
        l.ui.volumes = {4, 2, 0, NumPots, code(Code::PotVolumes)};
        l.ui.pans = {5, 2, 0, NumPots, code(Code::PotPans)};
        l.ui.groups = {{{4, 16, code(Code::PotVolumes), code(Code::PotPans)},
                        {0, 2, code(Code::ButtonModes)},
                        {20, 1, code(Code::PgmMuteEnables)},
                        {2, 2, code(Code::PotModes)}}};
        l.ui.numGroups = 4;
        // Volumes and pans are not announced again.
        l.ui.forceCodes = {code(Code::ButtonModes), code(Code::PgmMuteEnables), code(Code::PotModes)};
        l.ui.numForceCodes = 3;
        l.ledWidth = 1;
        l.numReportTypes = 2;
        return l;
    }();

    static inline const std::array<Vt::Device::Models::PresetDescriptor, 2> PresetParts{{
        {static_cast<std::uint8_t>(CompactUnits::Models::PresetType::Mic), "Mic input", false},
        {static_cast<std::uint8_t>(CompactUnits::Models::PresetType::Ui), "Buttons & pots", false},
    }};
};

} // namespace Devices::Vennic
