#pragma once
// TarnA's entry points: the framework's controller over the input units' design with TarnA's
// numbers, instantiated once in views/Controller.cpp.
#include "devices/tarna/DeviceDefs.h"
#include "devices/tarninputs/Module.h"
#include "vt/device/controllers/impl/ModuleController.h"

namespace Devices::TarnA
{

using Module = TarnInputs::Module<DeviceDefs>;
using Controller = Vt::Device::Controllers::Impl::ModuleController<Module>;

} // namespace Devices::TarnA

extern template class Vt::Device::Controllers::Impl::ModuleController<Devices::TarnA::Module>;
