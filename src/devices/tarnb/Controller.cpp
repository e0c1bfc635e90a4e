/*
 * Instantiates the input units' controller with TarnB's definitions and the shared view factory.
 */
#include "devices/tarnb/Controller.h"

#include "devices/tarninputs/views/ViewFactory.h"

template class Devices::TarnInputs::Controller<Devices::TarnB::DeviceDefs,
                                               Devices::TarnInputs::Views::ViewFactory>;
