/*
 * Routes what the device reports to the channel view models by channel number. The constructor
 * makes one channel per Dante transmit channel, fills in the known names and then listens for new
 * ones; status reports are followed only from OnViewLoaded to OnViewUnloaded. Both handlers check
 * the channel number against the list before using it.
 */
#include "devices/tarninputs/viewmodels/operation/impl/FunctionVm.h"

#include "devices/tarninputs/models/ProtocolDefs.h"
#include "vt/lib/NotNull.h"

namespace Devices::TarnInputs::ViewModels::Operation::Impl
{

using Models::StatusArgs;

// The base class is initialised before the members, so the device is checked and read there before
// it is moved into m_device.
FunctionVm::FunctionVm(std::shared_ptr<Models::IDevice> device, Vt::Common::ViewModels::INavigator& navigator,
                       TarnCommon::ViewModels::IDisplayOptions& displayOptions)
    : Vt::Device::ViewModels::Impl::FunctionVm(Vt::Lib::NotNull(device, "device").DeviceInfo(), navigator),
      m_device(std::move(device)), m_displayOptions(displayOptions)
{
    const std::uint32_t n = m_device->DeviceInfo().NumDanteTxChannels();
    auto& names = m_device->DeviceState().DanteChannelNamesState();
    for (std::uint32_t c = 0; c < n; ++c)
    {
        const auto channel = static_cast<std::int32_t>(c);
        // The channel gets a reference to a page still under construction, which works because its
        // constructor only stores it.
        auto vm = std::make_shared<ChannelVm>(m_device->CommandSender(), *this, channel);
        vm->SetChannelName(names.GetOutputName(channel).value_or(std::string()));
        // Both lists get the same object in the same order, so a channel number is a valid index
        // into either.
        m_channels.push_back(vm);
        m_channelVms.push_back(std::move(vm));
    }
    // Raised on the UI thread, after the names read above.
    m_nameSubscription =
        names.OnOutputNameReport().Subscribe([this](std::int32_t channel) { OnOutputNameReport(channel); });
}

// The subscriptions are declared after the channel lists, so they are destroyed before the
// channels their handlers use.
FunctionVm::~FunctionVm() = default;

std::int32_t FunctionVm::GetMeterIndex(std::int32_t channel) const
{
    // The peaks hold other entries before the transmit channels' levels, so channel 0 reads the
    // entry at FirstOutMeterIndex and channel 3 the one three further on.
    return static_cast<std::int32_t>(Models::ProtocolDefs::FirstOutMeterIndex) + channel;
}

void FunctionVm::OnViewLoaded()
{
    auto& state = m_device->DeviceState();
    m_statusSubscription = state.StatusReceiver().OnChannelStatus().Subscribe([this](const StatusArgs& args)
                                                                              { OnChannelStatus(args); });
    // Comes after subscribing, so that the full report it brings about finds the handler in place
    // and makes up for changes missed while the page was hidden.
    state.StatusReceiver().InvalidateCache();
}

void FunctionVm::OnViewUnloaded()
{
    m_statusSubscription.Unsubscribe();
}

void FunctionVm::OnChannelStatus(const StatusArgs& args)
{
    // With eight channels the last index accepted is 7; a report for index 8 is dropped.
    if (args.index >= m_channels.size())
        return;
    auto& channel = *m_channels[args.index];
    switch (args.opcode)
    {
    case StatusArgs::Opcode::AnalogueInputMode:
        channel.UpdateAnalogueInputMode(args.value);
        break;
    case StatusArgs::Opcode::AnalogueGainIndex:
        channel.UpdateGainIndex(args.value);
        break;
    }
}

void FunctionVm::OnOutputNameReport(std::int32_t channel)
{
    if (channel < 0 || static_cast<std::size_t>(channel) >= m_channels.size())
        return;
    m_channels[static_cast<std::size_t>(channel)]->SetChannelName(
        m_device->DeviceState().DanteChannelNamesState().GetOutputName(channel).value_or(std::string()));
}

} // namespace Devices::TarnInputs::ViewModels::Operation::Impl
