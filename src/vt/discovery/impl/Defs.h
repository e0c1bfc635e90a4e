#pragma once
#include <cstdint>

namespace Vt::Discovery::Impl
{

struct Defs
{
    Defs() = delete;

    // Every device answers control and information requests on this UDP port.
    static constexpr std::uint16_t DefaultUnicastPort = 41161;
};

} // namespace Vt::Discovery::Impl
