#pragma once
// Brennic: four talk channels (a talk button with button, call and presence LEDs, and a pot
// each), the headphone, sidetone and chime pots, and the microphone. Its enumerations, preset
// parts and the layout the compact units' design reads: the command ids, the 24-byte Ui report
// (as Vennic's, with the aux dim amount at 20), the u16 LED word and the Alerts report.
#include "devices/brennic/models/Command.h"
#include "devices/brennic/models/UiReportType.h"
#include "devices/compactunits/DeviceDefs.h"
#include "devices/compactunits/models/PresetType.h"
#include "devices/compactunits/models/UnitLayout.h"
#include "vt/device/models/PresetDescriptor.h"

#include <array>

namespace Devices::Brennic
{

enum class PotFunction : std::int32_t
{
    Talk1 = 0,
    Talk2 = 1,
    Talk3 = 2,
    Talk4 = 3,
    Hp = 4,
    Sidetone = 5,
    Chime = 6,
    Unused = 7,
    _NumFunctions = 8,
};

enum class Button : std::int32_t
{
    Talk1 = 0,
    Talk2 = 1,
    Talk3 = 2,
    Talk4 = 3,
    _NumButtons = 4,
    _First = 0,
};

enum class DanteInput : std::int32_t
{
    Rx1,
    Rx2,
    Rx3,
    Rx4,
    AuxRx1,
    AuxRx2,
    AuxRx3,
    AuxRx4,
};

enum class DanteOutput : std::int32_t
{
    Talk1,
    Talk2,
    Talk3,
    Talk4,
    HpL,
    HpR,
    LazyMic,
    TestTone,
};

struct DeviceDefs : CompactUnits::DeviceDefs
{
    static constexpr std::uint32_t NumChannels = 4;
    static constexpr std::uint32_t NumPots = 8;

    // Whether its settings record holds the narrow-strips byte (DeviceSettings).
    static constexpr bool HasNarrowChannels = true;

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
                      .potMode = id(Command::PotMode),
                      .micGainLock = id(Command::MicGainLock),
                      .phantomLock = id(Command::PhantomLock),
                      .auxDim = id(Command::AuxDim)};
        l.ui.size = 24;
        l.ui.buttonModes = {0, 2, 4, NumChannels, code(Code::ButtonModes)};
        l.ui.potModes = {2, 2, 2, NumPots, code(Code::PotModes)};
        l.ui.volumes = {4, 2, 0, NumPots, code(Code::PotVolumes)};
        l.ui.pans = {5, 2, 0, NumPots, code(Code::PotPans)};
        l.ui.dimOffset = 20;
        l.ui.dimCode = code(Code::DimAmount);
        l.ui.groups = {{{4, 16, code(Code::PotVolumes), code(Code::PotPans)},
                        {0, 2, code(Code::ButtonModes)},
                        {2, 2, code(Code::PotModes)},
                        {20, 1, code(Code::DimAmount)}}};
        l.ui.numGroups = 4;
        l.ui.forceCodes = {code(Code::PotVolumes), code(Code::PotPans), code(Code::ButtonModes),
                           code(Code::PotModes), code(Code::DimAmount)};
        l.ui.numForceCodes = 5;
        l.ledWidth = 2;
        l.numReportTypes = 3; // Ui, Mic, Alerts
        return l;
    }();

    static inline const std::array<Vt::Device::Models::PresetDescriptor, 2> PresetParts{{
        {static_cast<std::uint8_t>(CompactUnits::Models::PresetType::Mic), "Mic input", false},
        {static_cast<std::uint8_t>(CompactUnits::Models::PresetType::Ui), "Buttons & pots", false},
    }};
};

} // namespace Devices::Brennic
