#pragma once
// Where a pair's meters are in the page's 32 peaks: for pair p the input levels 2p and 2p + 1,
// the output levels 16 + 2p and 17 + 2p.
#include <cstdint>

namespace Devices::TarnD::ViewModels::Operation
{

struct MeterIndices
{
    std::int32_t inL = 0;
    std::int32_t inR = 0;
    std::int32_t outL = 0;
    std::int32_t outR = 0;

    bool operator==(const MeterIndices&) const = default;
};

} // namespace Devices::TarnD::ViewModels::Operation
