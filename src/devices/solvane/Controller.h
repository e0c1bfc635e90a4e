#pragma once
// The Solvane's entry points: the framework's controller over the Solvane's module (Module.h),
// instantiated once in views/Controller.cpp.
#include "devices/solvane/Module.h"
#include "vt/device/controllers/impl/ModuleController.h"

namespace Devices::Solvane
{

using Controller = Vt::Device::Controllers::Impl::ModuleController<Module>;

} // namespace Devices::Solvane

extern template class Vt::Device::Controllers::Impl::ModuleController<Devices::Solvane::Module>;
