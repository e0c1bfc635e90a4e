/*
 * Builds the volume and pan formatters on the first call and hands every later caller the same
 * object, so pots share one pair and may keep the reference while the program runs.
 */
#include "devices/compactunits/viewmodels/operation/PotParams.h"

#include "devices/compactunits/DeviceDefs.h"
#include "vt/common/IndexFormatter.h"
#include "vt/common/PercentFormatter.h"

#include <memory>

namespace Devices::CompactUnits::ViewModels::Operation
{

const Vt::Common::PotParams& SharedPotParams()
{
    static const Vt::Common::PotParams params(
        std::make_shared<Vt::Common::PercentFormatter>(DeviceDefs::MinVolume, DeviceDefs::MaxVolume, "0 %"),
        std::make_shared<Vt::Common::IndexFormatter>(DeviceDefs::MinPan, DeviceDefs::MaxPan, 0, "D"));
    return params;
}

} // namespace Devices::CompactUnits::ViewModels::Operation
