/*
 * Provides the ModuleController instantiation that TarnB's controller header declares extern.
 */
#include "devices/tarnb/Controller.h"

#include "devices/tarninputs/views/ViewFactory.h"

template class Vt::Device::Controllers::Impl::ModuleController<Devices::TarnB::Module>;
