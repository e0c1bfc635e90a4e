#pragma once
#include <cstdint>

namespace Vt::Updater::Models
{

// Where one device's update stands: None → Erase → Program → Verify → None.
enum class UpdatePhase : std::uint32_t
{
    None = 0,
    Erase = 1,
    Program = 2,
    Verify = 3,
};

} // namespace Vt::Updater::Models
