/*
 * Emits the code of the framework's module controller for Ostrel's module.
 */
#include "devices/ostrel/Controller.h"

#include "devices/compactunits/views/ViewFactory.h"
#include "devices/ostrel/views/operation/Function.h"

template class Vt::Device::Controllers::Impl::ModuleController<Devices::Ostrel::Module>;
