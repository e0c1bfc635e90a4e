#pragma once
// TarnA's entry points: the input units' controller over TarnA's numbers.
#include "devices/tarna/DeviceDefs.h"
#include "devices/tarninputs/Controller.h"

namespace Devices::TarnInputs::Views
{
class ViewFactory;
}

namespace Devices::TarnA
{

using Controller = TarnInputs::Controller<DeviceDefs, TarnInputs::Views::ViewFactory>;

} // namespace Devices::TarnA

extern template class Devices::TarnInputs::Controller<Devices::TarnA::DeviceDefs,
                                                      Devices::TarnInputs::Views::ViewFactory>;
