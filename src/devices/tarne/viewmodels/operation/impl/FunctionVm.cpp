/*
 * Builds the pairs and channels of the operation page and spreads the device's reports over them.
 * Reports arrive as words covering several pairs at once; the page compares each with the previous
 * word and updates only the pairs whose bits differ. Names come from the Dante name state, and
 * locks from the status receiver. Subscriptions last from OnViewLoaded to OnViewUnloaded, while
 * the pairs and the remembered words live as long as the page.
 */
#include "devices/tarne/viewmodels/operation/impl/FunctionVm.h"

#include "devices/tarne/DeviceDefs.h"
#include "vt/lib/NotNull.h"

namespace Devices::TarnE::ViewModels::Operation::Impl
{

using Models::ReportArgs;
using Op = ReportArgs::Opcode;
using Vt::Device::Types::InputChoice;
using Vt::Device::Types::SelectedInput;

// The base is initialised first, so the null check runs before the device is moved into m_device.
// The members taken from m_device depend on it being declared ahead of them, as members are
// initialised in declaration order.
FunctionVm::FunctionVm(std::shared_ptr<Models::IDevice> device, Vt::Common::ViewModels::INavigator& navigator,
                       TarnCommon::ViewModels::IDisplayOptions& displayOptions)
    : Vt::Device::ViewModels::Impl::FunctionVm(Vt::Lib::NotNull(device, "device").DeviceInfo(), navigator),
      m_device(std::move(device)), m_deviceState(m_device->DeviceState()),
      m_commandSender(m_device->CommandSender()), m_danteChannelNames(m_deviceState.DanteChannelNamesState()),
      m_displayOptions(displayOptions)
{
    for (std::int32_t p = 0; p < static_cast<std::int32_t>(DeviceDefs::NumStereoPairs); ++p)
    {
        // The pair receives a page that is still under construction; this works because the pair
        // and its channels only store the reference in their constructors.
        auto pair = std::make_shared<ChannelPairVm>(*this, p);
        for (std::int32_t side = 0; side < 2; ++side)
        {
            // Names already known are shown from the start; an unknown one is shown as empty.
            pair->Channel(side).SetChannelNameI(m_danteChannelNames.GetInputName(2 * p + side).value_or(""));
            pair->Channel(side).SetChannelNameO(m_danteChannelNames.GetOutputName(2 * p + side).value_or(""));
        }
        // The same pair goes into both lists, so index p means pair p in each: one list is for the
        // views, the other for the updates made here.
        m_pairVms.push_back(pair);
        m_pairs.push_back(std::move(pair));
    }
}

FunctionVm::~FunctionVm() = default;

void FunctionVm::OnViewLoaded()
{
    m_inputNameSubscription =
        m_danteChannelNames.OnInputNameReport().Subscribe([this](std::int32_t c) { OnInputNameReport(c); });
    m_outputNameSubscription =
        m_danteChannelNames.OnOutputNameReport().Subscribe([this](std::int32_t c) { OnOutputNameReport(c); });
    auto& receiver = m_deviceState.StatusReceiver();
    m_rxLocksSubscription = receiver.OnRxLocks().Subscribe([this](std::uint8_t locks) { OnRxLocks(locks); });
    m_txLockSubscription = receiver.OnTxLock().Subscribe([this](bool locked) { OnTxLock(locked); });
    // The next status re-announces both locks and asks for every report again.
    receiver.InvalidateCache();
    auto& functionState = m_deviceState.FunctionState();
    // Subscribed before ForceUpdate, so the reports it brings reach OnReport.
    m_reportSubscription = functionState.OnReport().Subscribe([this](const ReportArgs& a) { OnReport(a); });
    functionState.ForceUpdate();
}

void FunctionVm::OnViewUnloaded()
{
    // Stops the updates only; the pairs keep their last values for the next load.
    m_reportSubscription.Unsubscribe();
    m_txLockSubscription.Unsubscribe();
    m_rxLocksSubscription.Unsubscribe();
    m_outputNameSubscription.Unsubscribe();
    m_inputNameSubscription.Unsubscribe();
}

void FunctionVm::OnReport(const ReportArgs& args)
{
    switch (args.opcode)
    {
    case Op::InputChoices:
        ApplyInputChoices(args.value);
        break;
    case Op::InputSelections:
        ApplyInputSelections(static_cast<std::uint8_t>(args.value));
        break;
    case Op::InputSrate:
        // The index is the pair's number here; one beyond the pairs is dropped.
        if (args.index < m_pairs.size())
            m_pairs[args.index]->UpdateAes3InSampleRate(static_cast<Vt::Device::Types::Srate>(args.value));
        break;
    default: // the audio settings box's
        break;
    }
}

void FunctionVm::ApplyInputChoices(std::uint16_t word)
{
    for (std::size_t p = 0; p < m_pairs.size(); ++p)
    {
        // Two bits for each pair, pair 0 lowest. The word 0x0006 gives pair 0 choice 2, pair 1
        // choice 1 and the rest 0.
        const std::uint32_t choice = (word >> (2 * p)) & 3u;
        // Both bits set is no choice: the pair keeps the one it shows.
        if (choice != ((m_inputChoices >> (2 * p)) & 3u) && choice <= 2)
            m_pairs[p]->UpdateInputChoice(static_cast<InputChoice>(choice));
    }
    // Stored whole, even where a pair's bits were 3, so the next valid choice for that pair
    // differs and is applied.
    m_inputChoices = word;
}

void FunctionVm::ApplyInputSelections(std::uint8_t bits)
{
    for (std::size_t p = 0; p < m_pairs.size(); ++p)
    {
        // One bit for each pair. If 0x01 was stored and 0x05 arrives, only pair 2 changes, to
        // Digital.
        const std::uint32_t bit = (bits >> p) & 1u;
        if (bit != ((m_inputSelections >> p) & 1u))
            m_pairs[p]->UpdateSelectedInput(bit != 0 ? SelectedInput::Digital : SelectedInput::Analogue);
    }
    m_inputSelections = bits;
}

void FunctionVm::OnRxLocks(std::uint8_t locks)
{
    for (std::size_t p = 0; p < m_pairs.size(); ++p)
    {
        // Going from 0x03 to 0x02 tells pair 0 alone that its receiver lost lock.
        const std::uint32_t bit = (locks >> p) & 1u;
        if (bit != ((m_rxLocks >> p) & 1u))
            m_pairs[p]->UpdateAes3InLock(bit != 0);
    }
    m_rxLocks = locks;
}

void FunctionVm::OnTxLock(bool locked)
{
    // The pairs share one transmitter, so they all get the same lock; a pair that already shows it
    // does nothing further.
    for (const auto& pair : m_pairs)
        pair->UpdateAes3OutLock(locked);
}

void FunctionVm::OnInputNameReport(std::int32_t channel)
{
    // The channel becomes an index below, so one out of range must stop here.
    if (channel < 0 || channel >= static_cast<std::int32_t>(DeviceDefs::NumChannels))
        return;
    // Channel 5 is in pair 2, and Channel keeps only the lowest bit of the number, which gives
    // side 1.
    m_pairs[static_cast<std::size_t>(channel / 2)]->Channel(channel).SetChannelNameI(
        m_danteChannelNames.GetInputName(channel).value_or(""));
    // The tool tip holds both names, so a change of either one rebuilds it.
    UpdateToolTip(channel);
}

void FunctionVm::OnOutputNameReport(std::int32_t channel)
{
    if (channel < 0 || channel >= static_cast<std::int32_t>(DeviceDefs::NumChannels))
        return;
    m_pairs[static_cast<std::size_t>(channel / 2)]->Channel(channel).SetChannelNameO(
        m_danteChannelNames.GetOutputName(channel).value_or(""));
    UpdateToolTip(channel);
}

void FunctionVm::UpdateToolTip(std::int32_t channel)
{
    // Reads both names afresh; one not yet known leaves its line with just the prefix. The callers
    // have already checked the channel's range.
    m_pairs[static_cast<std::size_t>(channel / 2)]->Channel(channel).SetToolTip(
        "In: " + m_danteChannelNames.GetInputName(channel).value_or("") +
        "\nOut: " + m_danteChannelNames.GetOutputName(channel).value_or(""));
}

} // namespace Devices::TarnE::ViewModels::Operation::Impl
