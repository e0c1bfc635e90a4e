/*
 * Explicitly instantiates the compact units' controller template with Ostrel's definitions, device
 * model, page view model and view.
 */
#include "devices/ostrel/Controller.h"

#include "devices/compactunits/views/ViewFactory.h"
#include "devices/ostrel/views/operation/Function.h"

template class Devices::CompactUnits::Controller<
    Devices::Ostrel::DeviceDefs, Devices::Ostrel::Models::Impl::Device,
    Devices::Ostrel::ViewModels::Operation::Impl::FunctionVm, Devices::Ostrel::Views::Operation::Function>;
