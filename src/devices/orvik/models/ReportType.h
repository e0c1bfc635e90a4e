#pragma once
// The Orvik's report types, 4 to 112 (109 of them). The assignment reports carry one control
// each (6 to 29 pots, 32 to 55 buttons, control = type - first), the matrix reports one bus pair
// each (62 to 85 gains, 86 to 109 mutes, pair = type - first).
#include <cstdint>

namespace Devices::Orvik::Models
{

enum class ReportType : std::uint8_t
{
    _first = 4,
    Labels = 4,
    PotSettings = 5,
    PotAssignments = 6,
    ButtonModes = 30,
    ButtonLinks = 31,
    ButtonAssignments = 32,
    DcIo = 56,
    MicInputs = 57,
    Volumes = 58,
    Leds = 59,
    ChannelPairings = 60,
    Monitor = 61,
    MatrixGains = 62,
    MatrixMutes = 86,
    InputGains = 110,
    OutputGains = 111,
    InOutMutes = 112,
    _end = 113,
    _numTypes = 109,
};

// How many reports of a kind there are: one per control, one per bus pair.
inline constexpr std::uint8_t cNumControlReports = 24;
inline constexpr std::uint8_t cNumBusPairReports = 24;

} // namespace Devices::Orvik::Models
