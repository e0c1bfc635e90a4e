#pragma once
// Limits of the update exchange.
#include <cstdint>

namespace Vt::Updater::Models::Protocol
{

struct Defs
{
    Defs() = delete;

    // An update carries at most this many sections: the progress reply has a counter for each.
    static constexpr std::uint32_t MaxSections = 8;
};

} // namespace Vt::Updater::Models::Protocol
