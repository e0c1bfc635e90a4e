/*
 * Instantiates the framework's module controller for the TarnD module here.
 */
#include "devices/tarnd/Controller.h"

#include "devices/tarnd/views/ViewFactory.h"

template class Vt::Device::Controllers::Impl::ModuleController<Devices::TarnD::Module>;
