#include "devices/corlab/Controller.h"

template class Devices::CorlaSpeakers::Controller<Devices::CorlaB::DeviceDefs>;
