/*
 * Adds the input-only settings to a mix strip. Trim, delay and filter codes are passed on as
 * property changes, while selection and enable stay with the base.
 */
#include "devices/corlaspeakers/viewmodels/operation/impl/InputChannelVm.h"

#include "vt/common/TableFormatter.h"

namespace Devices::CorlaSpeakers::ViewModels::Operation::Impl
{

// The strip keeps two numbers: the mix type for selection and enable, and the input number derived
// from it once here.
InputChannelVm::InputChannelVm(Models::IChannelsState& state, MixType mixType, std::int32_t settingsViewType)
    : ChannelVm(state, mixType, settingsViewType), m_channelNum(DeviceDefs::MixToInput(mixType))
{
}

const std::shared_ptr<const Vt::Common::ValueFormatter>& InputChannelVm::PotFormatter()
{
    // Built on the first call and shared by all input strips, since the trim law is the same for
    // each.
    static const std::shared_ptr<const Vt::Common::ValueFormatter> formatter =
        std::make_shared<Vt::Common::TableFormatter>(
            std::vector<double>(DeviceDefs::TrimPotLaw.begin(), DeviceDefs::TrimPotLaw.end()), false, "F1");
    return formatter;
}

void InputChannelVm::Subscribe()
{
    // The base call keeps the mix codes coming; without it selection and enable would stop
    // following the speaker.
    ChannelVm::Subscribe();
    m_inputSubscription = State().OnInputReport().Subscribe([this](Models::InputChannelReportType code)
                                                            { OnInputReport(code); });
}

void InputChannelVm::Unsubscribe()
{
    m_inputSubscription.Unsubscribe();
    ChannelVm::Unsubscribe();
}

// The code names no channel, so every subscribed input strip raises the property, even when
// another channel's value changed.
void InputChannelVm::OnInputReport(Models::InputChannelReportType code)
{
    switch (code)
    {
    case Models::InputChannelReportType::Delays:
        NotifyChanged(cDelayProperty);
        break;
    case Models::InputChannelReportType::Filters:
        NotifyChanged(cFilterEnabledProperty);
        break;
    case Models::InputChannelReportType::Trims:
        NotifyChanged(cTrimProperty);
        break;
    }
}

} // namespace Devices::CorlaSpeakers::ViewModels::Operation::Impl
