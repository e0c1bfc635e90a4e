/*
 * Turns each report code of the output state into a property change of the output strip, and
 * supplies the percent formatter of its volume knob. The handler passes on no value: a listener
 * that hears of a change calls the getter, which reads the output state.
 */
#include "devices/corlaspeakers/viewmodels/operation/impl/OutputVm.h"

#include "vt/common/PercentFormatter.h"

namespace Devices::CorlaSpeakers::ViewModels::Operation::Impl
{

const std::shared_ptr<const Vt::Common::ValueFormatter>& OutputVm::VolumeFormatter()
{
    // Built on the first call and shared from then on; C++ makes the first initialisation of a
    // function-local static thread-safe.
    static const std::shared_ptr<const Vt::Common::ValueFormatter> formatter =
        std::make_shared<Vt::Common::PercentFormatter>(DeviceDefs::MinVolumeIndex, DeviceDefs::MaxVolumeIndex,
                                                       "0 %");
    return formatter;
}

void OutputVm::Subscribe()
{
    // The handler captures this, so it must not stay subscribed once the strip is gone.
    m_subscription = m_state.OnReport().Subscribe(
        [this](Models::OutputStateReportType code)
        {
            switch (code)
            {
            case Models::OutputStateReportType::MinVolume:
                NotifyChanged(cMinVolumeIndexProperty);
                break;
            case Models::OutputStateReportType::Volume:
                NotifyChanged(cVolumeProperty);
                break;
            case Models::OutputStateReportType::VolumeBoost:
                NotifyChanged(cVolumeBoostIndexProperty);
                break;
            case Models::OutputStateReportType::VolumeLimit:
                NotifyChanged(cVolumeLimitIndexProperty);
                break;
            }
        });
}

} // namespace Devices::CorlaSpeakers::ViewModels::Operation::Impl
