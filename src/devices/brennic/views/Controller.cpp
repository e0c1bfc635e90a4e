/*
 * Explicitly instantiates the module controller for Brennic, so its code is generated here.
 */
#include "devices/brennic/Controller.h"

#include "devices/brennic/views/operation/Function.h"
#include "devices/compactunits/views/ViewFactory.h"

template class Vt::Device::Controllers::Impl::ModuleController<Devices::Brennic::Module>;
