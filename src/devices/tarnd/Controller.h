#pragma once
// The TarnD's entry points: the framework's controller over the TarnD's module (Module.h),
// instantiated once in views/Controller.cpp.
#include "devices/tarnd/Module.h"
#include "vt/device/controllers/impl/ModuleController.h"

namespace Devices::TarnD
{

using Controller = Vt::Device::Controllers::Impl::ModuleController<Module>;

} // namespace Devices::TarnD

extern template class Vt::Device::Controllers::Impl::ModuleController<Devices::TarnD::Module>;
