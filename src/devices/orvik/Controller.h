#pragma once
// The Orvik's entry points: the framework's controller over the Orvik's module (Module.h),
// instantiated once in views/Controller.cpp.
#include "devices/orvik/Module.h"
#include "vt/device/controllers/impl/ModuleController.h"

namespace Devices::Orvik
{

using Controller = Vt::Device::Controllers::Impl::ModuleController<Module>;

} // namespace Devices::Orvik

extern template class Vt::Device::Controllers::Impl::ModuleController<Devices::Orvik::Module>;
