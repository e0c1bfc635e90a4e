#pragma once
// Brennic's entry points: the compact units' controller over Brennic's device model.
#include "devices/brennic/models/impl/Device.h"
#include "devices/compactunits/Controller.h"

namespace Devices::Brennic
{

using Controller = CompactUnits::Controller<Models::Impl::Device>;

} // namespace Devices::Brennic

extern template class Devices::CompactUnits::Controller<Devices::Brennic::Models::Impl::Device>;
