/*
 * Links the two channel directions to the device's names state. A report carries only a channel
 * number, so the handlers fetch the name from the state and hand it to the matching row. An edit
 * travels from row to direction to SendChannelName, which checks the index before sending the
 * command.
 */
#include "vt/device/viewmodels/dantechannels/FunctionVm.h"

#include "vt/device/models/protocol/SettingsParts.h"

namespace Vt::Device::ViewModels::DanteChannels
{

using Types::IoDirection;

namespace
{

// The command carries the channel number in 7 bits.
constexpr std::uint32_t cMaxCommandChannels = 128;

} // namespace

FunctionVm::FunctionVm(std::shared_ptr<Models::IDevice> device, Vt::Common::ViewModels::INavigator& navigator)
    : ViewModels::Impl::FunctionVm(device->DeviceInfo(), navigator), m_device(std::move(device)),
      m_deviceState(m_device->DeviceState()), m_commandSender(m_device->CommandSender())
{
    // Read through m_device, since the parameter has already been moved from.
    const auto& info = m_device->DeviceInfo();
    // Slot 0 is the inputs and slot 1 the outputs; Direction() relies on this order.
    m_directionVms[0] =
        std::make_unique<DirectionVm>(IoDirection::In, *this, "Inputs", "DIN", info.NumDanteRxChannels());
    m_directionVms[1] =
        std::make_unique<DirectionVm>(IoDirection::Out, *this, "Outputs", "DOUT", info.NumDanteTxChannels());
    m_directionViews = {m_directionVms[0].get(), m_directionVms[1].get()};
}

DirectionVm& FunctionVm::Direction(IoDirection direction) const
{
    return *m_directionVms[direction == IoDirection::In ? 0 : 1];
}

void FunctionVm::OnViewLoaded()
{
    auto& names = m_deviceState.DanteChannelNamesState();
    // Raised on the UI thread.
    m_inputSubscription =
        names.OnInputNameReport().Subscribe([this](std::int32_t i) { OnInputNameReport(i); });
    m_outputSubscription =
        names.OnOutputNameReport().Subscribe([this](std::int32_t i) { OnOutputNameReport(i); });
    const auto& info = DeviceInfo();
    // Fills the rows from the names already held, since changes made while the view was unloaded
    // were not followed. Subscribing first leaves no gap between this pass and later reports.
    for (std::uint32_t i = 0; i < info.NumDanteRxChannels(); ++i)
        OnInputNameReport(static_cast<std::int32_t>(i));
    for (std::uint32_t i = 0; i < info.NumDanteTxChannels(); ++i)
        OnOutputNameReport(static_cast<std::int32_t>(i));
}

void FunctionVm::OnViewUnloaded()
{
    m_inputSubscription.Unsubscribe();
    m_outputSubscription.Unsubscribe();
}

void FunctionVm::OnInputNameReport(std::int32_t channelNum)
{
    if (channelNum < 0)
        return;
    // A channel without a known name shows as empty text.
    const auto name = m_deviceState.DanteChannelNamesState().GetInputName(channelNum);
    Direction(IoDirection::In).UpdateName(static_cast<std::uint32_t>(channelNum), name.value_or(""));
}

void FunctionVm::OnOutputNameReport(std::int32_t channelNum)
{
    if (channelNum < 0)
        return;
    const auto name = m_deviceState.DanteChannelNamesState().GetOutputName(channelNum);
    Direction(IoDirection::Out).UpdateName(static_cast<std::uint32_t>(channelNum), name.value_or(""));
}

void FunctionVm::SendChannelName(IoDirection direction, std::uint32_t index, const std::string& name)
{
    // With 64 channels, index 63 is sent and 64 is dropped. The second limit holds for larger
    // counts too: 127 is the highest index that fits, which also keeps the narrowing cast below
    // lossless.
    if (index >= Direction(direction).Channels().size() || index >= cMaxCommandChannels)
        return;
    // The device's next report of this channel is then shown even when it equals the last one.
    if (name.empty())
        m_deviceState.DanteChannelNamesState().InvalidateCache();
    m_commandSender.SendChannelName(direction, static_cast<std::uint8_t>(index), name);
}

void FunctionVm::SendRestoreDefaults()
{
    // Limited to the channel names; the audio page restores a different part.
    m_commandSender.SendRestoreDefaults(Models::Protocol::SettingsParts::ChannelNames);
}

} // namespace Vt::Device::ViewModels::DanteChannels
