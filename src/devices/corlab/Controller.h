#pragma once
// The CorlaB's entry points: the speakers' controller over the CorlaB's numbers.
#include "devices/corlab/DeviceDefs.h"
#include "devices/corlaspeakers/Controller.h"

namespace Devices::CorlaSpeakers::Views
{
class ViewFactory;
}

namespace Devices::CorlaB
{

using Controller = CorlaSpeakers::Controller<DeviceDefs, CorlaSpeakers::Views::ViewFactory>;

} // namespace Devices::CorlaB

extern template class Devices::CorlaSpeakers::Controller<Devices::CorlaB::DeviceDefs,
                                                         Devices::CorlaSpeakers::Views::ViewFactory>;
