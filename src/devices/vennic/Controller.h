#pragma once
// Vennic's entry points: the framework's controller over the compact units' design with Vennic's
// numbers, device model and operation page, instantiated once in views/Controller.cpp.
#include "devices/compactunits/Module.h"
#include "devices/vennic/DeviceDefs.h"
#include "devices/vennic/models/impl/Device.h"
#include "devices/vennic/viewmodels/operation/impl/FunctionVm.h"
#include "vt/device/controllers/impl/ModuleController.h"

namespace Devices::Vennic::Views::Operation
{
class Function;
}

namespace Devices::Vennic
{

using Module = CompactUnits::Module<DeviceDefs, Models::Impl::Device, ViewModels::Operation::Impl::FunctionVm,
                                    Views::Operation::Function>;
using Controller = Vt::Device::Controllers::Impl::ModuleController<Module>;

} // namespace Devices::Vennic

extern template class Vt::Device::Controllers::Impl::ModuleController<Devices::Vennic::Module>;
