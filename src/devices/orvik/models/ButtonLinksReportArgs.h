#pragma once
// One button's links to the 24 buttons and how many are not None; a copy, never the state's own.
#include "vt/device/types/ButtonLinkEx.h"

#include <array>
#include <cstdint>

namespace Devices::Orvik::Models
{

struct ButtonLinksReportArgs
{
    std::uint8_t butNum;
    std::uint8_t numLinks;
    std::array<Vt::Device::Types::ButtonLinkEx, 24> links;

    friend bool operator==(const ButtonLinksReportArgs&, const ButtonLinksReportArgs&) = default;
};

} // namespace Devices::Orvik::Models
