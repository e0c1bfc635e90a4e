#pragma once
// Ostrel's entry points: the compact units' controller over Ostrel's device model.
#include "devices/compactunits/Controller.h"
#include "devices/ostrel/models/impl/Device.h"

namespace Devices::Ostrel
{

using Controller = CompactUnits::Controller<Models::Impl::Device>;

} // namespace Devices::Ostrel

extern template class Devices::CompactUnits::Controller<Devices::Ostrel::Models::Impl::Device>;
