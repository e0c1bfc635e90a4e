/*
 * Instantiates the framework's module controller template explicitly for the Orvik module.
 */
#include "devices/orvik/Controller.h"

#include "devices/orvik/views/ViewFactory.h"

template class Vt::Device::Controllers::Impl::ModuleController<Devices::Orvik::Module>;
