#pragma once
// TarnC's entry points: the framework's controller over the input units' design with TarnC's
// numbers and the hook that picks its old firmware's model, instantiated once in views/Controller.cpp.
#include "devices/tarnc/DeviceDefs.h"
#include "devices/tarninputs/Module.h"
#include "vt/device/controllers/impl/ModuleController.h"

namespace Devices::TarnC
{

using Module = TarnInputs::Module<DeviceDefs>;
using Controller = Vt::Device::Controllers::Impl::ModuleController<Module>;

} // namespace Devices::TarnC

extern template class Vt::Device::Controllers::Impl::ModuleController<Devices::TarnC::Module>;
