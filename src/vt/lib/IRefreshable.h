#pragma once
#include <cstdint>

namespace Vt::Lib
{

// Synchronous refresh by a timer; now as in IPollable::OnPoll.
class IRefreshable
{
public:
    virtual ~IRefreshable() = default;
    virtual void Refresh(std::uint32_t now) = 0;
};

} // namespace Vt::Lib
