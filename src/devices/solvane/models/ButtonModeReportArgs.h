#pragma once
// A button's mode changed: its voice (0 to 2), its cluster within the voice (0 to 8) and the
// mode (a field of 6 or 7 reads as AlwaysOff).
#include "vt/device/types/ButtonMode.h"

#include <cstdint>

namespace Devices::Solvane::Models
{

struct ButtonModeReportArgs
{
    std::uint32_t voiceNum = 0;
    std::uint32_t mixControlNum = 0;
    Vt::Device::Types::ButtonMode mode = Vt::Device::Types::ButtonMode::Intelligent;

    friend bool operator==(const ButtonModeReportArgs&, const ButtonModeReportArgs&) = default;
};

} // namespace Devices::Solvane::Models
