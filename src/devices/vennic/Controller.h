#pragma once
// Vennic's entry points: the compact units' controller over Vennic's numbers, device model and
// operation page.
#include "devices/compactunits/Controller.h"
#include "devices/vennic/DeviceDefs.h"
#include "devices/vennic/models/impl/Device.h"
#include "devices/vennic/viewmodels/operation/impl/FunctionVm.h"

namespace Devices::Vennic::Views::Operation
{
class Function;
}

namespace Devices::Vennic
{

using Controller =
    CompactUnits::Controller<DeviceDefs, Models::Impl::Device, ViewModels::Operation::Impl::FunctionVm,
                             Views::Operation::Function>;

} // namespace Devices::Vennic

extern template class Devices::CompactUnits::Controller<
    Devices::Vennic::DeviceDefs, Devices::Vennic::Models::Impl::Device,
    Devices::Vennic::ViewModels::Operation::Impl::FunctionVm, Devices::Vennic::Views::Operation::Function>;
