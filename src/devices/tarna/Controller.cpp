/*
 * Instantiates the input units' controller with TarnA's definitions and the shared view factory.
 */
#include "devices/tarna/Controller.h"

#include "devices/tarninputs/views/ViewFactory.h"

template class Devices::TarnInputs::Controller<Devices::TarnA::DeviceDefs,
                                               Devices::TarnInputs::Views::ViewFactory>;
