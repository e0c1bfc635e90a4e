#pragma once
#include <cstdint>

namespace Vt::Network
{

// Which interfaces the UDP hub uses.
enum class InterfaceSelectionMode : std::int32_t
{
    All = 0,      // every suitable interface, as the primary side
    Selected = 1, // the primary and secondary interface indices of the settings
    _First = 0,
    _Last = 1,
    _NumItems = 2,
};

} // namespace Vt::Network
