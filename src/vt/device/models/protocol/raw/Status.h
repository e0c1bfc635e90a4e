#pragma once
// The flags word that leads every status payload.
#include <cstdint>

namespace Vt::Device::Models::Protocol::Raw
{

struct Status
{
    static constexpr std::uint32_t Size = 4;
    static constexpr std::uint32_t NumReportTypes = 4; // the framework's report types
    static constexpr std::uint32_t IdentifyMask = 1;
    static constexpr std::uint32_t ClockLockMask = 2;
};

} // namespace Vt::Device::Models::Protocol::Raw
