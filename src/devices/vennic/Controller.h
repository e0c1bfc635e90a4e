#pragma once
// Vennic's entry points: the compact units' controller over Vennic's device model.
#include "devices/compactunits/Controller.h"
#include "devices/vennic/models/impl/Device.h"

namespace Devices::Vennic
{

using Controller = CompactUnits::Controller<Models::Impl::Device>;

} // namespace Devices::Vennic

extern template class Devices::CompactUnits::Controller<Devices::Vennic::Models::Impl::Device>;
