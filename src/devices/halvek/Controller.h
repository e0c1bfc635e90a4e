#pragma once
// The Halvek's entry point over the family's design.
#include "devices/halvek/DeviceDefs.h"
#include "devices/halvek/models/impl/Device.h"
#include "devices/halvekfamily/Controller.h"

namespace Devices::Halvek
{

using Controller = HalvekFamily::Controller<DeviceDefs>;

} // namespace Devices::Halvek
