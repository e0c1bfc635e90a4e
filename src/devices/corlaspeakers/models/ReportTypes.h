#pragma once
// The codes the state objects raise, one per changed group of settings, whether the change came
// from the user (at once, before the speaker confirms it) or from a report.
#include <cstdint>

namespace Devices::CorlaSpeakers::Models
{

enum class SpeakerStateReportType : std::uint32_t
{
    Brightness = 0,
    DarkMode = 1,
    EqType = 2,
    LfCut = 3,
    PhaseInvert = 4,
    Lineup = 5,
    MenuEnable = 6,
    MeterMode = 7,
    MinSolo = 8,
    MixSelectionEnable = 9,
    Password = 10,
    PasswordEnable = 11,
    PotEnable = 12,
    PowerSave = 13,
    Priorities = 14,
    SoloDim = 15,
    SpeakerGroup = 16,
    SoloMuteable = 17, // CorlaB
    SoloMuted = 18,    // CorlaB
};

enum class InputChannelReportType : std::uint32_t
{
    Delays = 0,
    Filters = 1,
    Trims = 2,
};

enum class MixChannelReportType : std::uint32_t
{
    Enables = 0,
    Selection = 1,
};

enum class OutputStateReportType : std::uint32_t
{
    MinVolume = 0,
    Volume = 1,
    VolumeBoost = 2,
    VolumeLimit = 3,
};

} // namespace Devices::CorlaSpeakers::Models
