#pragma once
// The CorlaB's entry points: the framework's controller over the speakers' design with the CorlaB's
// numbers, instantiated once in views/Controller.cpp.
#include "devices/corlab/DeviceDefs.h"
#include "devices/corlaspeakers/Module.h"
#include "vt/device/controllers/impl/ModuleController.h"

namespace Devices::CorlaB
{

using Module = CorlaSpeakers::Module<DeviceDefs>;
using Controller = Vt::Device::Controllers::Impl::ModuleController<Module>;

} // namespace Devices::CorlaB

extern template class Vt::Device::Controllers::Impl::ModuleController<Devices::CorlaB::Module>;
