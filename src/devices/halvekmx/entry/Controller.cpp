/*
 * Explicitly instantiates the family's controller for the HalvekMx with the family's view factory.
 */
#include "devices/halvekmx/Controller.h"

#include "devices/halvekfamily/views/ViewFactory.h"

template class Devices::HalvekFamily::Controller<Devices::HalvekMx::DeviceDefs,
                                                 Devices::HalvekFamily::Views::ViewFactory>;
