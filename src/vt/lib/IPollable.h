#pragma once
#include <cstdint>

namespace Vt::Lib
{

// Periodic poll, about once a second: keep-alive, configuration requests, time-outs.
class IPollable
{
public:
    virtual ~IPollable() = default;
    // now: the 32-bit millisecond tick count; it wraps, so take differences unsigned.
    virtual void OnPoll(std::uint32_t now) = 0;
};

} // namespace Vt::Lib
