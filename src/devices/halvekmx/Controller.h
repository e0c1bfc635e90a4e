#pragma once
// The HalvekMx's entry points: the framework's controller over the Halvek family's design with the
// HalvekMx's numbers and device model, instantiated once in views/Controller.cpp.
#include "devices/halvekfamily/Module.h"
#include "devices/halvekmx/DeviceDefs.h"
#include "devices/halvekmx/models/impl/Device.h"
#include "vt/device/controllers/impl/ModuleController.h"

namespace Devices::HalvekMx
{

using Module = HalvekFamily::Module<DeviceDefs>;
using Controller = Vt::Device::Controllers::Impl::ModuleController<Module>;

} // namespace Devices::HalvekMx

extern template class Vt::Device::Controllers::Impl::ModuleController<Devices::HalvekMx::Module>;
