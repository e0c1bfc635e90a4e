#pragma once
// What the program hands every module entry point besides the descriptor: the services a
// device needs that are not the module's own. A device made with an empty context has no
// network (it never sends or receives), as a demonstration device has.
#include "vt/network/IUdpHub.h"

#include <memory>

namespace Vt::Device::Controllers
{

struct ModuleContext
{
    // The hub every device transport subscribes to.
    std::shared_ptr<Network::IUdpHub> hub;
};

} // namespace Vt::Device::Controllers
