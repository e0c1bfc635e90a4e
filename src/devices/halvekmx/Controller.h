#pragma once
// The HalvekMx's entry points over the family's design.
#include "devices/halvekfamily/Controller.h"
#include "devices/halvekmx/DeviceDefs.h"
#include "devices/halvekmx/models/impl/Device.h"

namespace Devices::HalvekFamily::Views
{
class ViewFactory;
}

namespace Devices::HalvekMx
{

using Controller = HalvekFamily::Controller<DeviceDefs, HalvekFamily::Views::ViewFactory>;

} // namespace Devices::HalvekMx

extern template class Devices::HalvekFamily::Controller<Devices::HalvekMx::DeviceDefs,
                                                        Devices::HalvekFamily::Views::ViewFactory>;
