/*
 * Assembles the operation page and ties its strips to the device's state objects while the page is
 * shown. Loading first subscribes everything, then has the states raise their values, so the
 * strips fill themselves from the same codes that later report changes. Unloading drops the
 * subscriptions but keeps the strips and their last values.
 */
#include "devices/corlaspeakers/viewmodels/operation/impl/FunctionVm.h"

#include "devices/corlaspeakers/viewmodels/ViewType.h"
#include "vt/lib/NotNull.h"

namespace Devices::CorlaSpeakers::ViewModels::Operation::Impl
{

namespace
{

// Above this the speaker carries two channels only.
constexpr std::int32_t cMaxFourChannelRate = 60000;

} // namespace

// The base reads DeviceInfo before device is moved. m_deviceState refers into the device, so
// m_device must stay declared ahead of it.
FunctionVm::FunctionVm(std::shared_ptr<Models::IDevice> device, Vt::Common::ViewModels::INavigator& navigator)
    : Vt::Device::ViewModels::Impl::FunctionVm(Vt::Lib::NotNull(device, "device").DeviceInfo(), navigator),
      m_device(std::move(device)), m_deviceState(m_device->DeviceState())
{
    auto& channels = m_deviceState.ChannelsState();
    for (const auto mix : {MixType::Ch1, MixType::Ch2, MixType::Ch3, MixType::Ch4})
    {
        // Each strip is held twice, as its class for Subscribe and as its interface for the view;
        // both vectors share the one object.
        m_inputChannels.push_back(std::make_shared<InputChannelVm>(channels, mix, ViewType::InputSettings));
        m_inputVms.push_back(m_inputChannels.back());
    }
    for (const auto mix : {MixType::Ch1_2, MixType::Ch3_4, MixType::Ch1_4})
    {
        m_mixChannels.push_back(std::make_shared<ChannelVm>(channels, mix, ViewType::MixSettings));
        m_mixVms.push_back(m_mixChannels.back());
    }
    m_outputVm = std::make_shared<OutputVm>(m_deviceState.OutputState(), ViewType::OutputSettings);
}

FunctionVm::~FunctionVm()
{
    // The handlers capture this, so they must be gone before the members are. It may follow a
    // normal unload, so unloading has to bear being repeated.
    OnViewUnloaded();
}

bool FunctionVm::IsFourChannels() const
{
    // Strictly below: 48000 gives four channels, 96000 two, and exactly 60000 also two.
    return m_deviceState.UnitState().SampleRate() < cMaxFourChannelRate;
}

std::string FunctionVm::SpeakerGroup() const
{
    const auto group = m_deviceState.SpeakerState().SpeakerGroup();
    return group == 0 ? std::string() : "Group " + std::to_string(group);
}

void FunctionVm::ToggleSettings()
{
    // The page's own flag decides, not the strips': with one strip opened by itself, the first
    // toggle opens all the others too.
    m_showSettings = !m_showSettings;
    for (const auto& strip : m_inputChannels)
        strip->SetShowSettings(m_showSettings);
    for (const auto& strip : m_mixChannels)
        strip->SetShowSettings(m_showSettings);
    m_outputVm->SetShowSettings(m_showSettings);
}

void FunctionVm::OnViewLoaded()
{
    for (const auto& strip : m_mixChannels)
        strip->Subscribe();
    for (const auto& strip : m_inputChannels)
        strip->Subscribe();
    m_outputVm->Subscribe();
    m_speakerSubscription = m_deviceState.SpeakerState().OnReport().Subscribe(
        [this](Models::SpeakerStateReportType code)
        {
            if (code == Models::SpeakerStateReportType::SpeakerGroup)
                NotifyChanged(cSpeakerGroupProperty);
        });
    // Captured by value so that the handler can reach UiGuard without touching the page; the page
    // is used only inside the guarded call.
    const auto token = m_ui.GetToken();
    m_unitSubscription = m_deviceState.UnitState().OnStateChanged().Subscribe(
        [this, token](const Vt::Device::Models::UnitStateArgs& args)
        {
            if (args.opcode == Vt::Device::Models::UnitStateArgs::Opcode::SampleRate)
                Vt::Device::ViewModels::Impl::UiGuard::Invoke(token, [this]
                                                              { NotifyChanged(cIsFourChannelsProperty); });
        });

    // Must come after the subscriptions, or the codes raised here would find no listener and the
    // strips would keep old values.
    m_deviceState.UnitState().ForceUpdate();
    m_deviceState.SpeakerState().ForceUpdate();
    m_deviceState.OutputState().ForceUpdate();
    m_deviceState.ChannelsState().ForceUpdate();
    m_deviceState.InvalidateCache();
}

void FunctionVm::OnViewUnloaded()
{
    // Runs in the reverse order of loading.
    m_unitSubscription.Unsubscribe();
    m_speakerSubscription.Unsubscribe();
    m_outputVm->Unsubscribe();
    for (const auto& strip : m_inputChannels)
        strip->Unsubscribe();
    for (const auto& strip : m_mixChannels)
        strip->Unsubscribe();
}

} // namespace Devices::CorlaSpeakers::ViewModels::Operation::Impl
