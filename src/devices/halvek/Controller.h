#pragma once
// The Halvek's entry points over the family's design.
#include "devices/halvek/DeviceDefs.h"
#include "devices/halvek/models/impl/Device.h"
#include "devices/halvekfamily/Controller.h"

namespace Devices::HalvekFamily::Views
{
class ViewFactory;
}

namespace Devices::Halvek
{

using Controller = HalvekFamily::Controller<DeviceDefs, HalvekFamily::Views::ViewFactory>;

} // namespace Devices::Halvek

extern template class Devices::HalvekFamily::Controller<Devices::Halvek::DeviceDefs,
                                                        Devices::HalvekFamily::Views::ViewFactory>;
