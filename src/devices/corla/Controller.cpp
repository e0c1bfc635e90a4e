/*
 * Explicitly instantiates the speakers' Controller template with the Corla's DeviceDefs and the
 * shared ViewFactory.
 */
#include "devices/corla/Controller.h"

#include "devices/corlaspeakers/views/ViewFactory.h"

template class Devices::CorlaSpeakers::Controller<Devices::Corla::DeviceDefs,
                                                  Devices::CorlaSpeakers::Views::ViewFactory>;
