#pragma once
// The CorlaB's entry points: the speakers' controller over the CorlaB's numbers.
#include "devices/corlab/DeviceDefs.h"
#include "devices/corlaspeakers/Controller.h"

namespace Devices::CorlaB
{

using Controller = CorlaSpeakers::Controller<DeviceDefs>;

} // namespace Devices::CorlaB

extern template class Devices::CorlaSpeakers::Controller<Devices::CorlaB::DeviceDefs>;
