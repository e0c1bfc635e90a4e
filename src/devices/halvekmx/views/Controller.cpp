/*
 * Explicitly instantiates the framework's controller for the HalvekMx's module.
 */
#include "devices/halvekmx/Controller.h"

#include "devices/halvekfamily/views/ViewFactory.h"

template class Vt::Device::Controllers::Impl::ModuleController<Devices::HalvekMx::Module>;
