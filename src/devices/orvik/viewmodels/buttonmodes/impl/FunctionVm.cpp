/*
 * Turns device reports into the family page's button modes and pot ranges. Each of the two states
 * has its own subscription, and both share one guard, so a single reset ends the delivery of
 * either kind. Button reports carry a device-wide number that has to be split into voice and
 * position, while pot reports already name their voice.
 */
#include "devices/orvik/viewmodels/buttonmodes/impl/FunctionVm.h"

#include "vt/lib/NotNull.h"

namespace Devices::Orvik::ViewModels::ButtonModes::Impl
{

using Vt::Device::Types::ButtonMode;
using Vt::Device::Types::RangeType;
using Vt::Device::ViewModels::Impl::UiGuard;

// The base reads the device through the parameter, which is moved into m_device only afterwards;
// m_deviceState comes after m_device because it is reached through it.
FunctionVm::FunctionVm(std::shared_ptr<Models::Impl::Device> device,
                       Vt::Common::ViewModels::INavigator& navigator)
    : SolvaneCommon::ViewModels::ButtonModes::Impl::FunctionVm(
          Vt::Lib::NotNull(device, "device").DeviceParams(), device->CommandSender(),
          device->DeviceState().LabelsState(), navigator),
      m_device(std::move(device)), m_deviceState(m_device->DeviceState())
{
}

void FunctionVm::OnViewLoaded()
{
    SolvaneCommon::ViewModels::ButtonModes::Impl::FunctionVm::OnViewLoaded();
    const UiGuard::Token token = m_loaded.emplace().GetToken();
    m_modesSubscription = m_deviceState.ButtonModesState().OnReport().Subscribe(
        [this, token](const Models::ButtonModeReportArgs& e)
        { UiGuard::Invoke(token, [this, e] { OnButtonModeReport(e); }); });
    m_settingsSubscription = m_deviceState.PotSettingsState().OnReport().Subscribe(
        [this, token](const Models::PotSettingsReportArgs& e)
        { UiGuard::Invoke(token, [this, e] { OnPotSettingsReport(e); }); });
    // Both requests follow both subscriptions, so that no answer comes before its handler is in
    // place.
    m_deviceState.ButtonModesState().ForceUpdate();
    m_deviceState.PotSettingsState().ForceUpdate();
}

void FunctionVm::OnViewUnloaded()
{
    m_settingsSubscription.Unsubscribe();
    m_modesSubscription.Unsubscribe();
    m_loaded.reset();
    SolvaneCommon::ViewModels::ButtonModes::Impl::FunctionVm::OnViewUnloaded();
}

void FunctionVm::OnButtonModeReport(const Models::ButtonModeReportArgs& e)
{
    const std::uint32_t perVoice = m_device->DeviceParams().NumControlClustersPerVoice();
    const std::uint32_t voiceNum = e.butNum / perVoice;
    // With 8 buttons per voice, button 13 is voice 1, position 5. A number past the last voice
    // changes nothing.
    if (voiceNum < VoiceList().size())
        Voice(voiceNum).UpdateButtonMode(e.butNum % perVoice, static_cast<ButtonMode>(e.mode));
}

void FunctionVm::OnPotSettingsReport(const Models::PotSettingsReportArgs& e)
{
    // Reports with another opcode share this event and are dropped here.
    if (e.opcode != Models::PotSettingsReportArgs::Opcode::Range || e.voiceNum >= VoiceList().size())
        return;
    // Any value other than 0 counts as limited.
    Voice(e.voiceNum).UpdatePotRange(e.mixControlNum, e.value != 0 ? RangeType::Limited : RangeType::Normal);
}

} // namespace Devices::Orvik::ViewModels::ButtonModes::Impl
