/*
 * Routes three sources into the page's voices: button modes, pot ranges and the pan locks picked
 * out of the voice status. Loading first loads the family's page, then subscribes, then asks each
 * source for its values; unloading undoes this in reverse. The handlers look the voice up by
 * number and drop a report whose voice is not in the list.
 */
#include "devices/solvane/viewmodels/buttonmodes/impl/FunctionVm.h"

#include "vt/lib/NotNull.h"

namespace Devices::Solvane::ViewModels::ButtonModes::Impl
{

using Vt::Device::Types::LockState;
using Vt::Device::Types::RangeType;

// The device pointer is moved only after the base has been built from it.
FunctionVm::FunctionVm(std::shared_ptr<Models::Impl::Device> device,
                       Vt::Common::ViewModels::INavigator& navigator)
    : SolvaneCommon::ViewModels::ButtonModes::Impl::FunctionVm(
          Vt::Lib::NotNull(device, "device").DeviceParams(), device->CommandSender(),
          device->DeviceState().LabelsState(), navigator),
      m_device(std::move(device))
{
}

void FunctionVm::OnViewLoaded()
{
    SolvaneCommon::ViewModels::ButtonModes::Impl::FunctionVm::OnViewLoaded();
    auto& state = m_device->DeviceState();
    m_modesSubscription = state.ButtonModesState().OnReport().Subscribe(
        [this](const Models::ButtonModeReportArgs& e) { OnButtonModeReport(e); });
    m_rangesSubscription = state.PotsSettingsState().OnReport().Subscribe(
        [this](const Models::PotRangeReportArgs& e) { OnPotRangeReport(e); });
    m_statusSubscription = state.StatusReceiver().OnVoiceStatus().Subscribe(
        [this](const Models::StatusArgs& e) { OnStatus(e); });
    // The requests come after all three subscriptions, so that the values they bring in find their
    // handlers.
    state.ButtonModesState().ForceUpdate();
    state.PotsSettingsState().ForceUpdate();
    // The pan locks come with the next status, which then reports every field.
    state.StatusReceiver().InvalidateCache();
}

void FunctionVm::OnViewUnloaded()
{
    m_statusSubscription.Unsubscribe();
    m_rangesSubscription.Unsubscribe();
    m_modesSubscription.Unsubscribe();
    SolvaneCommon::ViewModels::ButtonModes::Impl::FunctionVm::OnViewUnloaded();
}

void FunctionVm::OnButtonModeReport(const Models::ButtonModeReportArgs& e)
{
    if (VoiceVm* voice = FindVoice(e.voiceNum))
        voice->UpdateButtonMode(e.mixControlNum, e.mode);
}

void FunctionVm::OnPotRangeReport(const Models::PotRangeReportArgs& e)
{
    VoiceVm* voice = FindVoice(e.voiceNum);
    // The cluster number is signed here, and the cast would turn -1 into 4294967295, so negatives
    // are dropped first.
    if (voice && e.mixControlNum >= 0)
        voice->UpdatePotRange(static_cast<std::uint32_t>(e.mixControlNum), static_cast<RangeType>(e.range));
}

void FunctionVm::OnStatus(const Models::StatusArgs& e)
{
    if (e.opcode != Models::StatusArgs::Opcode::PanLock)
        return;
    // Any non-zero value counts as locked, only 0 as unlocked.
    if (VoiceVm* voice = FindVoice(e.voiceNumber))
        voice->StorePanLock(e.value != 0 ? LockState::Locked : LockState::Unlocked);
}

FunctionVm::VoiceVm* FunctionVm::FindVoice(std::int64_t voiceNum)
{
    // The wide signed parameter holds any 32-bit number, signed or unsigned, unchanged. Negatives
    // are refused before the cast; with four voices, 3 finds the last one and 4 gives null.
    if (voiceNum < 0 || static_cast<std::size_t>(voiceNum) >= VoiceList().size())
        return nullptr;
    return &Voice(static_cast<std::size_t>(voiceNum));
}

} // namespace Devices::Solvane::ViewModels::ButtonModes::Impl
