#pragma once
// The kind of image an update request carries; every request of this application says Dfu.
#include <cstdint>

namespace Vt::Updater::Models::Protocol
{

enum class UpdateType : std::uint8_t
{
    Dnt = 0,
    Dfu = 1,
    Dfu2 = 2,
};

} // namespace Vt::Updater::Models::Protocol
