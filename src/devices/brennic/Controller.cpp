#include "devices/brennic/Controller.h"

template class Devices::CompactUnits::Controller<Devices::Brennic::Models::Impl::Device>;
