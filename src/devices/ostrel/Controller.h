#pragma once
// Ostrel's entry points: the framework's controller over the compact units' design with Ostrel's
// numbers, device model and operation page, instantiated once in views/Controller.cpp.
#include "devices/compactunits/Module.h"
#include "devices/ostrel/DeviceDefs.h"
#include "devices/ostrel/models/impl/Device.h"
#include "devices/ostrel/viewmodels/operation/impl/FunctionVm.h"
#include "vt/device/controllers/impl/ModuleController.h"

namespace Devices::Ostrel::Views::Operation
{
class Function;
}

namespace Devices::Ostrel
{

using Module = CompactUnits::Module<DeviceDefs, Models::Impl::Device, ViewModels::Operation::Impl::FunctionVm,
                                    Views::Operation::Function>;
using Controller = Vt::Device::Controllers::Impl::ModuleController<Module>;

} // namespace Devices::Ostrel

extern template class Vt::Device::Controllers::Impl::ModuleController<Devices::Ostrel::Module>;
