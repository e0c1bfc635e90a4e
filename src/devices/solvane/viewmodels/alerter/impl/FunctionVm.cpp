/*
 * Runs the alerter page by building one view model per device voice and routing the device's
 * reports to them by voice and cluster number. Reports are followed from the loading of the view
 * until its unloading; the alive state is passed on separately. The page keeps its own two channel
 * name lists, hands them to the voices on loading and then updates single entries in both places
 * as names change.
 */
#include "devices/solvane/viewmodels/alerter/impl/FunctionVm.h"

#include "devices/solvane/DeviceDefs.h"
#include "devices/solvane/models/SettingsType.h"
#include "vt/common/LinearFormatter.h"
#include "vt/lib/NotNull.h"

namespace Devices::Solvane::ViewModels::Alerter::Impl
{

using Op = Models::AlerterReportArgs::Opcode;

// The base class is initialised before the members, so it can still read device; after that the
// pointer has been moved, and the body must use m_device. The name lists get one entry more than
// there are channels, for the unassigned choice.
FunctionVm::FunctionVm(std::shared_ptr<Models::Impl::Device> device,
                       Vt::Common::ViewModels::INavigator& navigator)
    : Vt::Device::ViewModels::Impl::FunctionVm(Vt::Lib::NotNull(device, "device").DeviceInfo(), navigator),
      m_device(std::move(device)), m_potFormatter(std::make_shared<Vt::Common::LinearFormatter>(
                                       DeviceDefs::MinChimeVolumeIndex, DeviceDefs::MaxChimeVolumeIndex, 2.0,
                                       DeviceDefs::MinChimeVolumeDb, false, "F0")),
      m_inChannelNames(cNumChannels + 1), m_outChannelNames(cNumChannels + 1)
{
    SetCaption("Alert Senders and Receivers");
    const auto& params = m_device->DeviceParams();
    for (std::uint32_t v = 0; v < params.NumVoices(); ++v)
    {
        m_voices.push_back(std::make_unique<VoiceVm>(
            m_device->CommandSender(), static_cast<std::int32_t>(v),
            static_cast<std::int32_t>(params.NumControlClustersPerVoice()), m_potFormatter));
        m_voices.back()->SetIsAlive(IsAlive());
        // Plain pointers for the interface; m_voices owns the objects, and their addresses stay
        // valid when that vector grows.
        m_voiceVms.push_back(m_voices.back().get());
    }
}

FunctionVm::~FunctionVm() = default;

void FunctionVm::SendRestoreDefaults()
{
    // Limited to the alerter's part of the settings. The values shown are not touched here.
    m_device->CommandSender().SendRestoreDefaults(Models::SettingsParts::Alerter);
}

void FunctionVm::OnViewLoaded()
{
    auto& state = m_device->DeviceState();
    auto& names = state.DanteChannelNamesState();
    // Subscribing before the lists are read leaves no gap in which a renamed channel could be
    // missed.
    m_inputNames = names.OnInputNameReport().Subscribe([this](std::int32_t c) { OnInputNameReport(c); });
    m_outputNames = names.OnOutputNameReport().Subscribe([this](std::int32_t c) { OnOutputNameReport(c); });
    m_labels = state.LabelsState().OnReport().Subscribe(
        [this](const SolvaneCommon::Models::LabelReportArgs& e) { OnLabelReport(e); });
    m_alerter = state.AlerterState().OnReport().Subscribe([this](const Models::AlerterReportArgs& e)
                                                          { OnAlerterReport(e); });
    FillNames(m_inChannelNames, true);
    FillNames(m_outChannelNames, false);
    for (const auto& voice : m_voices)
    {
        voice->SetInChannelsNames(m_inChannelNames);
        voice->SetOutChannelsNames(m_outChannelNames);
    }
    // Comes last: the handlers must be subscribed to receive what these calls report, and the
    // voices need their lists first because a channel value is an index into them.
    state.LabelsState().ForceUpdate();
    state.AlerterState().ForceUpdate();
}

void FunctionVm::OnViewUnloaded()
{
    // From here the name lists may go stale; the next loading reads all entries again.
    m_alerter.Unsubscribe();
    m_labels.Unsubscribe();
    m_inputNames.Unsubscribe();
    m_outputNames.Unsubscribe();
}

void FunctionVm::OnAlerterReport(const Models::AlerterReportArgs& e)
{
    switch (e.opcode)
    {
    // The limit itself is accepted because the value is a list index: 0 is the unassigned entry
    // and cNumChannels the last one. A report for an unknown voice is dropped.
    case Op::Receiver:
        if (auto* cluster = FindCluster(e.voiceNum, e.mixControlNum); cluster && e.param <= cNumChannels)
            cluster->StoreReceiverChannel(e.param);
        break;
    case Op::Sender:
        if (auto* cluster = FindCluster(e.voiceNum, e.mixControlNum); cluster && e.param <= cNumChannels)
            cluster->StoreSenderChannel(e.param);
        break;
    case Op::ChimeVolume:
        if (auto* voice = FindVoice(e.voiceNum))
            voice->StoreChimeVolumeIndex(e.param);
        break;
    }
}

void FunctionVm::OnLabelReport(const SolvaneCommon::Models::LabelReportArgs& e)
{
    // Without this test the cast below would turn -1 into cluster 4294967295.
    if (e.mixControlNum < 0)
        return;
    if (auto* cluster = FindCluster(e.voiceNum, static_cast<std::uint32_t>(e.mixControlNum)))
        cluster->StoreLabel(e.text);
}

void FunctionVm::OnInputNameReport(std::int32_t channel)
{
    // Here the channel is zero-based, so cNumChannels itself is refused, unlike in the alerter
    // report.
    if (channel < 0 || channel >= cNumChannels)
        return;
    const std::string entry = Entry(channel, true);
    // The page's own list is kept in step with the voices' copies, one entry up: channel 0 is
    // entry 1.
    m_inChannelNames[static_cast<std::size_t>(channel) + 1] = entry;
    for (const auto& voice : m_voices)
        voice->OnChannelNameChanged(0, channel, entry);
}

void FunctionVm::OnOutputNameReport(std::int32_t channel)
{
    if (channel < 0 || channel >= cNumChannels)
        return;
    const std::string entry = Entry(channel, false);
    m_outChannelNames[static_cast<std::size_t>(channel) + 1] = entry;
    for (const auto& voice : m_voices)
        voice->OnChannelNameChanged(1, channel, entry);
}

void FunctionVm::OnAliveChanged(bool isAlive)
{
    for (const auto& voice : m_voices)
        voice->SetIsAlive(isAlive);
}

// Gives null for a number outside the voices, which callers must test. The sign is checked before
// the cast, as a negative number would become a huge index.
VoiceVm* FunctionVm::FindVoice(std::int64_t voiceNum)
{
    if (voiceNum < 0 || static_cast<std::size_t>(voiceNum) >= m_voices.size())
        return nullptr;
    return m_voices[static_cast<std::size_t>(voiceNum)].get();
}

ControlClusterVm* FunctionVm::FindCluster(std::int64_t voiceNum, std::uint32_t mixControl)
{
    VoiceVm* voice = FindVoice(voiceNum);
    return voice ? voice->Cluster(mixControl) : nullptr;
}

// The list must already have cNumChannels + 1 entries, since they are assigned by index and none
// is added.
void FunctionVm::FillNames(std::vector<std::string>& names, bool inputs) const
{
    names[0] = "Not assigned";
    for (std::int32_t c = 0; c < cNumChannels; ++c)
        names[static_cast<std::size_t>(c) + 1] = Entry(c, inputs);
}

std::string FunctionVm::Entry(std::int32_t channel, bool inputs) const
{
    auto& names = m_device->DeviceState().DanteChannelNamesState();
    const auto name = inputs ? names.GetInputName(channel) : names.GetOutputName(channel);
    // Channel 0 named Desk reads "1: Desk"; without a name only "1: " remains, so the entry can
    // still be told apart.
    return std::to_string(channel + 1) + ": " + name.value_or("");
}

} // namespace Devices::Solvane::ViewModels::Alerter::Impl
