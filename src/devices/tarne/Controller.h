#pragma once
// The TarnE's entry points: the framework's controller over the TarnE's module (Module.h),
// instantiated once in views/Controller.cpp.
#include "devices/tarne/Module.h"
#include "vt/device/controllers/impl/ModuleController.h"

namespace Devices::TarnE
{

using Controller = Vt::Device::Controllers::Impl::ModuleController<Module>;

} // namespace Devices::TarnE

extern template class Vt::Device::Controllers::Impl::ModuleController<Devices::TarnE::Module>;
