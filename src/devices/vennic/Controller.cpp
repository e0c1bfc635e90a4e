#include "devices/vennic/Controller.h"

template class Devices::CompactUnits::Controller<Devices::Vennic::Models::Impl::Device>;
