#pragma once
// Ostrel's entry points: the compact units' controller over Ostrel's numbers, device model and
// operation page.
#include "devices/compactunits/Controller.h"
#include "devices/ostrel/DeviceDefs.h"
#include "devices/ostrel/models/impl/Device.h"
#include "devices/ostrel/viewmodels/operation/impl/FunctionVm.h"

namespace Devices::Ostrel::Views::Operation
{
class Function;
}

namespace Devices::Ostrel
{

using Controller =
    CompactUnits::Controller<DeviceDefs, Models::Impl::Device, ViewModels::Operation::Impl::FunctionVm,
                             Views::Operation::Function>;

} // namespace Devices::Ostrel

extern template class Devices::CompactUnits::Controller<
    Devices::Ostrel::DeviceDefs, Devices::Ostrel::Models::Impl::Device,
    Devices::Ostrel::ViewModels::Operation::Impl::FunctionVm, Devices::Ostrel::Views::Operation::Function>;
