#pragma once
#include "vt/lib/Task.h"

#include <cstdint>

namespace Vt::Lib
{

// Asynchronous refresh, awaited by the devices page; now as in IPollable::OnPoll.
class IAsyncRefreshable
{
public:
    virtual ~IAsyncRefreshable() = default;
    virtual Task<> Refresh(std::uint32_t now) = 0;
};

} // namespace Vt::Lib
