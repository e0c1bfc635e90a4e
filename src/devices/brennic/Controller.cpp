/*
 * Instantiates the compact units' controller for Brennic, including the operation page's header
 * because Controller.h just forward-declares that class.
 */
#include "devices/brennic/Controller.h"

#include "devices/brennic/views/operation/Function.h"
#include "devices/compactunits/views/ViewFactory.h"

template class Devices::CompactUnits::Controller<
    Devices::Brennic::DeviceDefs, Devices::Brennic::Models::Impl::Device,
    Devices::Brennic::ViewModels::Operation::Impl::FunctionVm, Devices::Brennic::Views::Operation::Function>;
