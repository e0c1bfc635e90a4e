#pragma once
// The link from the selected master button to one slave button changed.
#include "vt/device/types/ButtonLink.h"

#include <cstdint>

namespace Devices::Solvane::Models
{

struct ButtonLinkReportArgs
{
    std::uint32_t masterVoiceNum = 0;
    std::uint32_t masterMixControlNum = 0;
    std::uint32_t slaveVoiceNum = 0;
    std::uint32_t slaveMixControlNum = 0;
    Vt::Device::Types::ButtonLink link = Vt::Device::Types::ButtonLink::None;

    friend bool operator==(const ButtonLinkReportArgs&, const ButtonLinkReportArgs&) = default;
};

} // namespace Devices::Solvane::Models
