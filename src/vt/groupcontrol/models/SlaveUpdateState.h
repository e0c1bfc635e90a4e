#pragma once
// The result of a slave's last update, as its row shows it.
#include <cstdint>

namespace Vt::GroupControl::Models
{

enum class SlaveUpdateState : std::uint32_t
{
    None = 0, // no result to show
    Failed = 1,
    Ok = 2,
};

} // namespace Vt::GroupControl::Models
