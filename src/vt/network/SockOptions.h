#pragma once
#include <cstdint>

namespace Vt::Network
{

enum class SockOptions : std::int32_t
{
    Exclusive = 0, // the local address may not be shared
    Shared = 1,    // address reuse on: several sockets may bind the same multicast port
};

} // namespace Vt::Network
