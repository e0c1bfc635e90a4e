/*
 * Passes view loading, the alive state and reported labels down to the page's voices. A label
 * report carries a voice number and a cluster number, and both are checked before the voice hands
 * the text to its cluster. Loading starts the voices first and the labels after them; unloading
 * goes the other way round.
 */
#include "devices/solvanecommon/viewmodels/operation/impl/FunctionVm.h"

namespace Devices::SolvaneCommon::ViewModels::Operation::Impl
{

// For the thresholds, -1 dB becomes 2 * -1 + 255 = 253 and -54 dB becomes 147, so the sums stay
// positive and the cast to unsigned keeps their value.
FunctionVm::FunctionVm(std::vector<std::unique_ptr<VoiceVm>> voices,
                       const SolvaneCommon::DeviceParams& deviceParams, Models::IDeviceState& deviceState,
                       Vt::Common::ViewModels::INavigator& navigator)
    : Vt::Device::ViewModels::Impl::FunctionVm(deviceParams.DeviceInfo(), navigator),
      m_voices(std::move(voices)), m_deviceState(deviceState)
{
    // The meter's scale: 255 is full scale, 0.5 dB a step.
    for (std::size_t i = 0; i < cMainMeterDbs.size(); ++i)
        m_mainMeterThresholds[i] = static_cast<std::uint32_t>(2 * cMainMeterDbs[i] + 255);
    // The voices start from the page's alive state: the page raises only its changes.
    for (const auto& voice : m_voices)
        voice->StoreIsAlive(IsAlive());
}

FunctionVm::~FunctionVm() = default;

void FunctionVm::OnViewLoaded()
{
    for (const auto& voice : m_voices)
        voice->OnViewLoaded();
    m_labelSubscription = m_deviceState.LabelsState().OnReport().Subscribe(
        [this](const Models::LabelReportArgs& e) { OnLabelReport(e); });
    // This must come after the subscription, or labels reported during the call would be missed.
    m_deviceState.LabelsState().ForceUpdate();
}

void FunctionVm::OnViewUnloaded()
{
    m_labelSubscription.Unsubscribe();
    for (const auto& voice : m_voices)
        voice->OnViewUnloaded();
}

void FunctionVm::OnLabelReport(const Models::LabelReportArgs& e)
{
    if (e.voiceNum < 0 || static_cast<std::size_t>(e.voiceNum) >= m_voices.size())
        return;
    auto& voice = *m_voices[static_cast<std::size_t>(e.voiceNum)];
    if (e.mixControlNum < 0 || static_cast<std::size_t>(e.mixControlNum) >= voice.Clusters().size())
        return;
    voice.UpdateLabel(static_cast<std::uint32_t>(e.mixControlNum), e.text);
}

void FunctionVm::OnAliveChanged(bool isAlive)
{
    Vt::Device::ViewModels::Impl::FunctionVm::OnAliveChanged(isAlive);
    for (const auto& voice : m_voices)
        voice->StoreIsAlive(isAlive);
}

} // namespace Devices::SolvaneCommon::ViewModels::Operation::Impl
