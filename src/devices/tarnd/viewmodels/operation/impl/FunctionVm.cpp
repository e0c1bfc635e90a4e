/*
 * Builds the channel pairs of the operation page and routes device events to them. Loading the
 * view subscribes to display options, Dante names and device changes, then has the device state
 * announce itself, which fills the pairs through the same handlers as later changes. Unloading
 * ends the subscriptions, and the pairs keep their last values until the next load. Each handler
 * turns a channel or pair index into a pair and a side before passing the value on.
 */
#include "devices/tarnd/viewmodels/operation/impl/FunctionVm.h"

#include "devices/tarnd/DeviceDefs.h"
#include "devices/tarnd/models/ProtocolDefs.h"
#include "vt/lib/NotNull.h"

namespace Devices::TarnD::ViewModels::Operation::Impl
{

using Models::ReportArgs;
using Op = ReportArgs::Opcode;

// The base is initialised first, so the null check and DeviceInfo run before the pointer is moved.
// The references that follow are taken from m_device, which must therefore stay declared ahead of
// them; holding it keeps the device alive for them.
FunctionVm::FunctionVm(std::shared_ptr<Models::IDevice> device, Vt::Common::ViewModels::INavigator& navigator,
                       TarnCommon::ViewModels::IDisplayOptions& displayOptions)
    : Vt::Device::ViewModels::Impl::FunctionVm(Vt::Lib::NotNull(device, "device").DeviceInfo(), navigator),
      m_device(std::move(device)), m_deviceState(m_device->DeviceState()),
      m_commandSender(m_device->CommandSender()), m_danteChannelNames(m_deviceState.DanteChannelNamesState()),
      m_displayOptions(displayOptions)
{
    // A channel without a known name gets an empty one.
    const auto name = [](const std::optional<std::string>& n) { return n.value_or(std::string()); };
    for (std::int32_t p = 0; p < static_cast<std::int32_t>(DeviceDefs::NumStereoPairs); ++p)
    {
        // With inputs from 0 and outputs from 16, pair 3 gets the meters 6, 7, 22 and 23.
        const std::int32_t in = static_cast<std::int32_t>(Models::ProtocolDefs::FirstInMeterIndex) + 2 * p;
        const std::int32_t out = static_cast<std::int32_t>(Models::ProtocolDefs::FirstOutMeterIndex) + 2 * p;
        // The pair asks this page for its command sender while being constructed, so the pairs are
        // made in the body, once the members are set.
        auto pair = std::make_shared<ChannelPairVm>(*this, p, MeterIndices{in, in + 1, out, out + 1});
        pair->SetChannelNameI(0, name(m_danteChannelNames.GetInputName(2 * p)));
        pair->SetChannelNameI(1, name(m_danteChannelNames.GetInputName(2 * p + 1)));
        pair->SetChannelNameO(0, name(m_danteChannelNames.GetOutputName(2 * p)));
        pair->SetChannelNameO(1, name(m_danteChannelNames.GetOutputName(2 * p + 1)));
        m_channelPairs.push_back(std::move(pair));
    }
}

FunctionVm::~FunctionVm() = default;

void FunctionVm::OnViewLoaded()
{
    m_displayOptionsSubscription = m_displayOptions.Changed().Subscribe(
        [this](TarnCommon::ViewModels::DisplayOptions)
        {
            for (const auto& pair : m_channelPairs)
                pair->UpdateDisplayOptions();
        });
    m_inputNameSubscription =
        m_danteChannelNames.OnInputNameReport().Subscribe([this](std::int32_t c) { OnInputNameReport(c); });
    m_outputNameSubscription =
        m_danteChannelNames.OnOutputNameReport().Subscribe([this](std::int32_t c) { OnOutputNameReport(c); });
    m_deviceSubscription =
        m_deviceState.OnChanged().Subscribe([this](const ReportArgs& a) { OnDeviceChange(a); });
    // Only once subscribed: the whole known state is announced now.
    m_deviceState.InvalidateCache();
}

void FunctionVm::OnViewUnloaded()
{
    // The handlers capture this page, so they are detached here as the view goes.
    m_deviceSubscription.Unsubscribe();
    m_outputNameSubscription.Unsubscribe();
    m_inputNameSubscription.Unsubscribe();
    m_displayOptionsSubscription.Unsubscribe();
}

void FunctionVm::OnDeviceChange(const ReportArgs& args)
{
    // For these two opcodes the index is a channel, for the others a pair. Index 5 means pair 2,
    // right side, for a gain, but pair 5 for a pairing.
    const bool byChannel = args.opcode == Op::AnalogueInputMode || args.opcode == Op::AnalogueGainIndex;
    const std::size_t pairIndex = byChannel ? args.index / 2u : args.index;
    // Indexes beyond the pairs are dropped before the lookup.
    if (pairIndex >= m_channelPairs.size())
        return;
    auto& pair = *m_channelPairs[pairIndex];
    // Meaningful for the channel opcodes alone; the pair events below do not use it.
    const std::int32_t side = args.index & 1;
    // Opcodes not listed here are ignored, as they do not concern this page.
    switch (args.opcode)
    {
    case Op::AnalogueInputMode:
        pair.UpdateAnalogueInputMode(side, args.value);
        break;
    case Op::AnalogueGainIndex:
        pair.UpdateGainIndex(side, args.value);
        break;
    case Op::ChannelPairing:
        pair.UpdateChannelPairing(args.value);
        break;
    case Op::InputChoice:
        pair.UpdateInputChoice(args.value);
        break;
    case Op::SelectedInput:
        pair.UpdateSelectedInput(args.value);
        break;
    case Op::Aes3Lock:
        pair.UpdateAes3Lock(args.value);
        break;
    }
}

void FunctionVm::OnInputNameReport(std::int32_t channel)
{
    // Checked at both ends because the channel is signed and becomes a vector index below: channel
    // 5 goes to pair 2, side 1.
    if (channel < 0 || channel >= static_cast<std::int32_t>(DeviceDefs::NumChannels))
        return;
    m_channelPairs[static_cast<std::size_t>(channel / 2)]->SetChannelNameI(
        channel & 1, m_danteChannelNames.GetInputName(channel).value_or(std::string()));
    // The tooltip shows both names, so a change of either one rebuilds it.
    UpdateToolTip(channel);
}

void FunctionVm::OnOutputNameReport(std::int32_t channel)
{
    if (channel < 0 || channel >= static_cast<std::int32_t>(DeviceDefs::NumChannels))
        return;
    m_channelPairs[static_cast<std::size_t>(channel / 2)]->SetChannelNameO(
        channel & 1, m_danteChannelNames.GetOutputName(channel).value_or(std::string()));
    UpdateToolTip(channel);
}

// Expects a channel already checked by the caller. Both names are read afresh, and a missing one
// leaves its line with just the "In: " or "Out: " prefix.
void FunctionVm::UpdateToolTip(std::int32_t channel)
{
    m_channelPairs[static_cast<std::size_t>(channel / 2)]->SetToolTip(
        channel & 1, "In: " + m_danteChannelNames.GetInputName(channel).value_or(std::string()) +
                         "\nOut: " + m_danteChannelNames.GetOutputName(channel).value_or(std::string()));
}

} // namespace Devices::TarnD::ViewModels::Operation::Impl
