#pragma once
// What an update request asks of the device. Cancel exists on the wire but is never sent:
// cancelling is local to the application.
#include <cstdint>

namespace Vt::Updater::Models::Protocol
{

enum class UpdateCommand : std::uint8_t
{
    Cancel = 0,
    Initialise = 1,
    Program = 2,
};

} // namespace Vt::Updater::Models::Protocol
