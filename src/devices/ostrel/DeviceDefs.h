#pragma once
// Ostrel: five strips (PGM and TB talk buttons, cue and feedback listen pots, the sidetone) and
// the microphone. Its enumerations, labels, preset parts and the layout the compact units'
// design reads: the command ids (the microphone commands built as a byte and a 16-bit zero),
// the 8-byte Ui report (button modes, button links, pot modes, the three volumes at 3, the
// sidetone pan at 7, which goes out as pot 3) and the one-byte LED field.
#include "devices/compactunits/DeviceDefs.h"
#include "devices/compactunits/models/PresetType.h"
#include "devices/compactunits/models/UnitLayout.h"
#include "devices/ostrel/models/Command.h"
#include "devices/ostrel/models/UiReportType.h"
#include "vt/device/models/PresetDescriptor.h"

#include <array>
#include <string_view>

namespace Devices::Ostrel
{

enum class PotFunction : std::int32_t
{
    CueVolume = 0,
    FbVolume = 1,
    SidetoneVolume = 2,
    SidetonePan = 3,
    _NumVolumeFunctions = 3,
    _NumFunctions = 4,
    _First = 0,
};

enum class ButtonId : std::int32_t
{
    Pgm = 0,
    Tb = 1,
    _NumButtons = 2,
    _First = 0,
};

enum class ChannelId : std::int32_t
{
    Pgm = 0,
    Tb = 1,
    Cue = 2,
    Fb = 3,
    Sidetone = 4,
    _First = 0,
};

enum class DanteInput : std::int32_t
{
    Cue,
    Fb,
    Aux1,
    Aux2,
    Aux3,
    Aux4,
    Aux5,
    Aux6,
};

enum class DanteOutput : std::int32_t
{
    Pgm,
    LazyMic,
    Tb,
    Mix1_3,
    Mix4_6,
    Mix1_6,
    TestTone1,
    TestTone2,
};

// One bit per button in the Ui report's button links.
enum class ButtonLink : std::int32_t
{
    Pgm = 1,
    Tb = 2,
    _Mask = 3,
};

struct DeviceDefs : CompactUnits::DeviceDefs
{
    static constexpr std::uint32_t NumChannels = 5;
    static constexpr std::uint32_t NumTxChannels = 2;
    static constexpr std::uint32_t NumRxChannels = 2;
    static constexpr std::uint32_t NumButtons = 2;
    static constexpr std::uint32_t NumVolumes = 3;

    static constexpr std::array<std::string_view, NumChannels> ChannelNames{"PGM", "TB", "Cue", "FB",
                                                                            "Sidetone"};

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
                      .buttonLink = id(Command::ButtonLink),
                      .potMode = id(Command::PotMode),
                      .micGainLock = id(Command::MicGainLock),
                      .phantomLock = id(Command::PhantomLock),
                      .micCommandsAsByteAndWord = true};
        l.ui.size = 8;
        l.ui.buttonModes = {0, 1, 4, NumButtons, code(Code::ButtonModes)};
        l.ui.buttonBitsKind = CompactUnits::Models::ButtonBits::ButtonLinks;
        l.ui.buttonBits = {1, 1, 1, NumButtons, code(Code::ButtonLinks)};
        l.ui.potModes = {2, 1, 2, NumVolumes, code(Code::PotModes)};
        l.ui.volumes = {3, 1, 0, NumVolumes, code(Code::PotVolumes)};
        l.ui.pans = {7, 1, static_cast<std::uint8_t>(PotFunction::SidetonePan), 1, code(Code::SidetonePan)};
        l.ui.groups = {{{0, 1, code(Code::ButtonModes)},
                        {1, 1, code(Code::ButtonLinks)},
                        {2, 1, code(Code::PotModes)},
                        {3, 3, code(Code::PotVolumes)},
                        {7, 1, code(Code::SidetonePan)}}};
        l.ui.numGroups = 5;
        l.ui.forceCodes = {code(Code::ButtonModes), code(Code::ButtonLinks), code(Code::PotModes),
                           code(Code::PotVolumes), code(Code::SidetonePan)};
        l.ui.numForceCodes = 5;
        l.ledWidth = 1;
        l.numReportTypes = 2;
        return l;
    }();

    static inline const std::array<Vt::Device::Models::PresetDescriptor, 2> PresetParts{{
        {static_cast<std::uint8_t>(CompactUnits::Models::PresetType::Mic), "Mic input", false},
        {static_cast<std::uint8_t>(CompactUnits::Models::PresetType::Ui), "Button & pot modes", false},
    }};
};

} // namespace Devices::Ostrel
