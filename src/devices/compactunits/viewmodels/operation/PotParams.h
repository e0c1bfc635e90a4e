#pragma once
// The formatters every pot of a compact unit shares: the volume as a whole percentage of 127
// ("50 %" for 64) and the pan as its number, -7 to 7.
#include "vt/common/PotParams.h"

namespace Devices::CompactUnits::ViewModels::Operation
{

const Vt::Common::PotParams& SharedPotParams();

} // namespace Devices::CompactUnits::ViewModels::Operation
