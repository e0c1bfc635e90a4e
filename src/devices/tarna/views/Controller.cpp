/*
 * Provides the ModuleController instantiation that TarnA's controller header declares extern.
 */
#include "devices/tarna/Controller.h"

#include "devices/tarninputs/views/ViewFactory.h"

template class Vt::Device::Controllers::Impl::ModuleController<Devices::TarnA::Module>;
