/*
 * Derives a channel's label and meter positions from its zero-based number, and reads the display
 * options through its page. Channel 5 is labelled "6", with its input meter at 21 and its output
 * meter at 5.
 */
#include "devices/tarne/viewmodels/operation/impl/ChannelVm.h"

#include "devices/tarne/models/ProtocolDefs.h"
#include "devices/tarne/viewmodels/operation/IFunctionVm.h"
#include "vt/lib/NumberFormat.h"

namespace Devices::TarnE::ViewModels::Operation::Impl
{

ChannelVm::ChannelVm(std::int32_t channel, Operation::IFunctionVm& functionVm,
                     const Vt::Lib::Command& cmdNavigate)
    : m_functionVm(functionVm), m_cmdNavigate(cmdNavigate), m_channelNumber(channel),
      m_label(Vt::Lib::NumberFormat::Format(channel + 1, "D"))
{
}

std::int32_t ChannelVm::MeterIndexI() const
{
    return static_cast<std::int32_t>(Models::ProtocolDefs::FirstInMeterIndex) + m_channelNumber;
}

std::int32_t ChannelVm::MeterIndexO() const
{
    return static_cast<std::int32_t>(Models::ProtocolDefs::FirstOutMeterIndex) + m_channelNumber;
}

TarnCommon::ViewModels::DisplayOptions ChannelVm::DisplayOptions() const
{
    // Asked of the page on each call and not stored here, so the answer follows the options
    // currently chosen.
    return m_functionVm.DisplayOptions().DisplayOptions();
}

} // namespace Devices::TarnE::ViewModels::Operation::Impl
