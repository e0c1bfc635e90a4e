/*
 * Holds one input channel's state between the device's reports and the strip that shows it.
 * Reports come in through the Update methods, which drop or cut values out of range before they
 * are stored and notified; the user's choices go out through the command sender. Two modes are
 * kept: the one to show, which a choice changes at once, and the reported one, which alone decides
 * the knob's formatter and the gain's upper limit.
 */
#include "devices/tarninputs/viewmodels/operation/impl/ChannelVm.h"

#include "devices/tarninputs/DeviceDefs.h"
#include "devices/tarninputs/viewmodels/operation/IFunctionVm.h"
#include "vt/common/LinearFormatter.h"

#include <algorithm>

namespace Devices::TarnInputs::ViewModels::Operation::Impl
{

using InputMode = Vt::Device::Types::AnalogueInputMode;

namespace
{

std::shared_ptr<const Vt::Common::ValueFormatter> GainFormatter(InputMode mode)
{
    const auto m = static_cast<std::size_t>(mode);
    return std::make_shared<Vt::Common::LinearFormatter>(
        static_cast<std::int32_t>(DeviceDefs::minGainIndex[m]),
        static_cast<std::int32_t>(DeviceDefs::maxGainIndex[m]), DeviceDefs::GainStepDb,
        DeviceDefs::minGainDb[m], false, "F1");
}

} // namespace

// The order must match the numbers of AnalogueInputMode, because PotFormatter uses the mode as the
// index: 1 gives Line, 3 gives Phantom.
const std::array<std::shared_ptr<const Vt::Common::ValueFormatter>, 4> ChannelVm::cPotFormatter{
    nullptr, GainFormatter(InputMode::Line), GainFormatter(InputMode::Mic),
    GainFormatter(InputMode::Phantom)};

ChannelVm::ChannelVm(Models::ICommandSender& commandSender, Operation::IFunctionVm& functionVm,
                     std::int32_t channelNumber)
    : m_commandSender(commandSender), m_functionVm(functionVm), m_label(std::to_string(channelNumber + 1)),
      m_channelNumber(channelNumber)
{
}

void ChannelVm::SetAnalogueInputMode(InputMode mode)
{
    // The comparison is with the last choice as well as the last report, so choosing the same mode
    // twice sends one command.
    if (mode == m_analogueInputMode || !DeviceDefs::IsValidMode(static_cast<std::int32_t>(mode)))
        return;
    m_analogueInputMode = mode;
    m_commandSender.SendAnalogueInputMode(static_cast<std::uint32_t>(m_channelNumber), mode);
}

std::shared_ptr<const Vt::Common::ValueFormatter> ChannelVm::PotFormatter() const
{
    // The reported mode starts as Line and changes only after the check in
    // UpdateAnalogueInputMode, so the null entry at 0 is not reached.
    return cPotFormatter[static_cast<std::size_t>(m_reportedMode)];
}

std::int32_t ChannelVm::MeterIndex() const
{
    return m_functionVm.GetMeterIndex(m_channelNumber);
}

TarnCommon::ViewModels::DisplayOptions ChannelVm::DisplayOptions() const
{
    return m_functionVm.DisplayOptions().DisplayOptions();
}

void ChannelVm::SendGainIndex(std::int32_t index)
{
    // The stored gain is left alone here; it moves when UpdateGainIndex brings the device's
    // answer.
    m_commandSender.SendInputGainIndex(static_cast<std::uint32_t>(m_channelNumber),
                                       static_cast<std::uint32_t>(index));
}

void ChannelVm::UpdateAnalogueInputMode(std::uint32_t mode)
{
    if (!DeviceDefs::IsValidMode(static_cast<std::int32_t>(mode)))
        return;
    // Must be stored first: the formatter's listeners and SetGainIndex below both read it.
    m_reportedMode = static_cast<InputMode>(mode);
    SetAndNotify(m_analogueInputMode, m_reportedMode, cAnalogueInputModeProperty);
    NotifyChanged(cPotFormatterProperty);
    // The stored gain may lie above the new mode's range, so it goes through the limit again.
    SetGainIndex(static_cast<std::uint32_t>(m_gainIndex));
}

void ChannelVm::UpdateGainIndex(std::uint32_t index)
{
    SetGainIndex(index);
}

void ChannelVm::SetGainIndex(std::uint32_t index)
{
    // Compared while still unsigned, so a huge reported value becomes the range's top and not a
    // negative index.
    const std::uint32_t shown = std::min(index, DeviceDefs::MaxGainIndexOf(m_reportedMode));
    SetAndNotify(m_gainIndex, static_cast<std::int32_t>(shown), cGainIndexProperty);
}

} // namespace Devices::TarnInputs::ViewModels::Operation::Impl
