/*
 * Provides the instantiation that Controller.h declares extern, with Function's full definition
 * included.
 */
#include "devices/vennic/Controller.h"

#include "devices/compactunits/views/ViewFactory.h"
#include "devices/vennic/views/operation/Function.h"

template class Vt::Device::Controllers::Impl::ModuleController<Devices::Vennic::Module>;
