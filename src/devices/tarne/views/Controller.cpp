/*
 * Explicitly instantiates the framework's module controller for the TarnE module.
 */
#include "devices/tarne/Controller.h"

#include "devices/tarne/views/ViewFactory.h"

template class Vt::Device::Controllers::Impl::ModuleController<Devices::TarnE::Module>;
