#pragma once
// Brennic's entry points: the framework's controller over the compact units' design with Brennic's
// numbers, device model and operation page, instantiated once in views/Controller.cpp.
#include "devices/brennic/DeviceDefs.h"
#include "devices/brennic/models/impl/Device.h"
#include "devices/brennic/viewmodels/operation/impl/FunctionVm.h"
#include "devices/compactunits/Module.h"
#include "vt/device/controllers/impl/ModuleController.h"

namespace Devices::Brennic::Views::Operation
{
class Function;
}

namespace Devices::Brennic
{

using Module = CompactUnits::Module<DeviceDefs, Models::Impl::Device, ViewModels::Operation::Impl::FunctionVm,
                                    Views::Operation::Function>;
using Controller = Vt::Device::Controllers::Impl::ModuleController<Module>;

} // namespace Devices::Brennic

extern template class Vt::Device::Controllers::Impl::ModuleController<Devices::Brennic::Module>;
