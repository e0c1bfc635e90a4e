#include "devices/ostrel/Controller.h"

template class Devices::CompactUnits::Controller<Devices::Ostrel::Models::Impl::Device>;
