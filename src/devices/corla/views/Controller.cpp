/*
 * Emits the ModuleController code that the header's extern template declaration suppresses
 * elsewhere.
 */
#include "devices/corla/Controller.h"

#include "devices/corlaspeakers/views/ViewFactory.h"

template class Vt::Device::Controllers::Impl::ModuleController<Devices::Corla::Module>;
