#pragma once
// TarnB's entry points: the framework's controller over the input units' design with TarnB's
// numbers, instantiated once in views/Controller.cpp.
#include "devices/tarnb/DeviceDefs.h"
#include "devices/tarninputs/Module.h"
#include "vt/device/controllers/impl/ModuleController.h"

namespace Devices::TarnB
{

using Module = TarnInputs::Module<DeviceDefs>;
using Controller = Vt::Device::Controllers::Impl::ModuleController<Module>;

} // namespace Devices::TarnB

extern template class Vt::Device::Controllers::Impl::ModuleController<Devices::TarnB::Module>;
