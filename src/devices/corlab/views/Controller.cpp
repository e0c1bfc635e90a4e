/*
 * Emits CorlaB's ModuleController code, which files including the header only refer to.
 */
#include "devices/corlab/Controller.h"

#include "devices/corlaspeakers/views/ViewFactory.h"

template class Vt::Device::Controllers::Impl::ModuleController<Devices::CorlaB::Module>;
