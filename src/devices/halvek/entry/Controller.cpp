/*
 * Instantiates the family's controller template for the Halvek's definitions and the view factory.
 */
#include "devices/halvek/Controller.h"

#include "devices/halvekfamily/views/ViewFactory.h"

template class Devices::HalvekFamily::Controller<Devices::Halvek::DeviceDefs,
                                                 Devices::HalvekFamily::Views::ViewFactory>;
