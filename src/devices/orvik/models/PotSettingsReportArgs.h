#pragma once
// One changed pot setting: which setting, the voice and mix control, and its value (1 or 0; the
// resolution 2 or 0).
#include <cstdint>

namespace Devices::Orvik::Models
{

struct PotSettingsReportArgs
{
    enum class Opcode : std::uint8_t
    {
        Range = 0,
        Resolution = 1,
        VolumeLock = 2,
        PanLock = 3,
    };

    Opcode opcode;
    std::uint8_t voiceNum;
    std::uint8_t mixControlNum;
    std::uint8_t value;

    friend bool operator==(const PotSettingsReportArgs&, const PotSettingsReportArgs&) = default;
};

} // namespace Devices::Orvik::Models
