#pragma once
// Brennic's entry points: the compact units' controller over Brennic's numbers, device model and
// operation page.
#include "devices/brennic/DeviceDefs.h"
#include "devices/brennic/models/impl/Device.h"
#include "devices/brennic/viewmodels/operation/impl/FunctionVm.h"
#include "devices/compactunits/Controller.h"

namespace Devices::Brennic::Views::Operation
{
class Function;
}

namespace Devices::Brennic
{

using Controller =
    CompactUnits::Controller<DeviceDefs, Models::Impl::Device, ViewModels::Operation::Impl::FunctionVm,
                             Views::Operation::Function>;

} // namespace Devices::Brennic

extern template class Devices::CompactUnits::Controller<
    Devices::Brennic::DeviceDefs, Devices::Brennic::Models::Impl::Device,
    Devices::Brennic::ViewModels::Operation::Impl::FunctionVm, Devices::Brennic::Views::Operation::Function>;
