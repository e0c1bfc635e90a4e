#pragma once
// The Corla's entry points: the speakers' controller over the Corla's numbers.
#include "devices/corla/DeviceDefs.h"
#include "devices/corlaspeakers/Controller.h"

namespace Devices::CorlaSpeakers::Views
{
class ViewFactory;
}

namespace Devices::Corla
{

using Controller = CorlaSpeakers::Controller<DeviceDefs, CorlaSpeakers::Views::ViewFactory>;

} // namespace Devices::Corla

extern template class Devices::CorlaSpeakers::Controller<Devices::Corla::DeviceDefs,
                                                         Devices::CorlaSpeakers::Views::ViewFactory>;
