#include "devices/solvane/views/mixer/GainView.h"

#include "devices/solvane/DeviceDefs.h"
#include "vt/device/views/ViewUtils.h"

#include <algorithm>

namespace Devices::Solvane::Views::Mixer
{

namespace
{

QString FixedLevelText(std::int32_t volume)
{
    // A level outside the table is the device's fault: show it as off rather than fail the page.
    const auto last = static_cast<std::int32_t>(DeviceDefs::OutVolumeToDb.size()) - 1;
    return Vt::Device::Views::ViewUtils::ToQString(
        DeviceDefs::OutVolumeToStringDb(std::clamp(volume, 0, last)));
}

} // namespace

FixedGain::FixedGain(SolvaneCommon::ViewModels::Mixer::IGainVm& viewModel, QWidget* parent)
    : GainView(viewModel, cLevelText, "fixedGain", parent, FixedLevelText)
{
}

} // namespace Devices::Solvane::Views::Mixer
