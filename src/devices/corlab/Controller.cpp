/*
 * Explicitly instantiates the speakers' Controller template with CorlaB's DeviceDefs and the
 * shared ViewFactory.
 */
#include "devices/corlab/Controller.h"

#include "devices/corlaspeakers/views/ViewFactory.h"

template class Devices::CorlaSpeakers::Controller<Devices::CorlaB::DeviceDefs,
                                                  Devices::CorlaSpeakers::Views::ViewFactory>;
