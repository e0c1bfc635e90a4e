/*
 * Instantiates the framework's module controller template for the Solvane's module.
 */
#include "devices/solvane/Controller.h"

#include "devices/solvane/views/ViewFactory.h"

template class Vt::Device::Controllers::Impl::ModuleController<Devices::Solvane::Module>;
