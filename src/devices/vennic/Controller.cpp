/*
 * Explicitly instantiates the compact units' controller template with Vennic's definitions, device
 * model, page view model and page widget.
 */
#include "devices/vennic/Controller.h"

#include "devices/compactunits/views/ViewFactory.h"
#include "devices/vennic/views/operation/Function.h"

template class Devices::CompactUnits::Controller<
    Devices::Vennic::DeviceDefs, Devices::Vennic::Models::Impl::Device,
    Devices::Vennic::ViewModels::Operation::Impl::FunctionVm, Devices::Vennic::Views::Operation::Function>;
