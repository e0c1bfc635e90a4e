// One named member of an enumeration. Each enumeration of this folder has a constexpr
// `EnumMembers(E)` found by argument-dependent lookup, listing its values (not its bounds)
// by name, so views can turn a member name written in a view (a tab name, a radio tag)
// into the value.
#pragma once

#include <string_view>

namespace Vt::Device::Types
{

template <class E> struct EnumMember
{
    std::string_view name;
    E value;
};

} // namespace Vt::Device::Types
