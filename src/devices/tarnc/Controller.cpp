/*
 * Instantiates the input units' controller with TarnC's definitions and the shared view factory.
 */
#include "devices/tarnc/Controller.h"

#include "devices/tarninputs/views/ViewFactory.h"

template class Devices::TarnInputs::Controller<Devices::TarnC::DeviceDefs,
                                               Devices::TarnInputs::Views::ViewFactory>;
