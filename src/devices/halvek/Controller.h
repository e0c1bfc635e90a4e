#pragma once
// The Halvek's entry points: the framework's controller over the Halvek family's design with the
// Halvek's numbers and device model, instantiated once in views/Controller.cpp.
#include "devices/halvek/DeviceDefs.h"
#include "devices/halvek/models/impl/Device.h"
#include "devices/halvekfamily/Module.h"
#include "vt/device/controllers/impl/ModuleController.h"

namespace Devices::Halvek
{

using Module = HalvekFamily::Module<DeviceDefs>;
using Controller = Vt::Device::Controllers::Impl::ModuleController<Module>;

} // namespace Devices::Halvek

extern template class Vt::Device::Controllers::Impl::ModuleController<Devices::Halvek::Module>;
