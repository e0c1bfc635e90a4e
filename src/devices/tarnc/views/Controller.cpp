/*
 * Provides the ModuleController instantiation that TarnC's controller header declares extern.
 */
#include "devices/tarnc/Controller.h"

#include "devices/tarninputs/views/ViewFactory.h"

template class Vt::Device::Controllers::Impl::ModuleController<Devices::TarnC::Module>;
