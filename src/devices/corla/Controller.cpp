#include "devices/corla/Controller.h"

template class Devices::CorlaSpeakers::Controller<Devices::Corla::DeviceDefs>;
