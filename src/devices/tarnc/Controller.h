#pragma once
// TarnC's entry points: the input units' controller over TarnC's numbers.
#include "devices/tarnc/DeviceDefs.h"
#include "devices/tarninputs/Controller.h"

namespace Devices::TarnInputs::Views
{
class ViewFactory;
}

namespace Devices::TarnC
{

using Controller = TarnInputs::Controller<DeviceDefs, TarnInputs::Views::ViewFactory>;

} // namespace Devices::TarnC

extern template class Devices::TarnInputs::Controller<Devices::TarnC::DeviceDefs,
                                                      Devices::TarnInputs::Views::ViewFactory>;
