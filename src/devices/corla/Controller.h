#pragma once
// The Corla's entry points: the framework's controller over the speakers' design with the Corla's
// numbers, instantiated once in views/Controller.cpp.
#include "devices/corla/DeviceDefs.h"
#include "devices/corlaspeakers/Module.h"
#include "vt/device/controllers/impl/ModuleController.h"

namespace Devices::Corla
{

using Module = CorlaSpeakers::Module<DeviceDefs>;
using Controller = Vt::Device::Controllers::Impl::ModuleController<Module>;

} // namespace Devices::Corla

extern template class Vt::Device::Controllers::Impl::ModuleController<Devices::Corla::Module>;
