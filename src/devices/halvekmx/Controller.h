#pragma once
// The HalvekMx's entry point over the family's design.
#include "devices/halvekfamily/Controller.h"
#include "devices/halvekmx/DeviceDefs.h"
#include "devices/halvekmx/models/impl/Device.h"

namespace Devices::HalvekMx
{

using Controller = HalvekFamily::Controller<DeviceDefs>;

} // namespace Devices::HalvekMx
