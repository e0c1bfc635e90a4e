#pragma once
// TarnB's entry points: the input units' controller over TarnB's numbers.
#include "devices/tarnb/DeviceDefs.h"
#include "devices/tarninputs/Controller.h"

namespace Devices::TarnInputs::Views
{
class ViewFactory;
}

namespace Devices::TarnB
{

using Controller = TarnInputs::Controller<DeviceDefs, TarnInputs::Views::ViewFactory>;

} // namespace Devices::TarnB

extern template class Devices::TarnInputs::Controller<Devices::TarnB::DeviceDefs,
                                                      Devices::TarnInputs::Views::ViewFactory>;
