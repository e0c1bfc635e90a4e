#pragma once
// What the family's settings pages share: one voice view model per voice, whose alive state
// follows the page's, and the control-cluster labels, reported again on every load and
// followed until the page is unloaded. TVoice has SetIsAlive and UpdateLabel. UI thread.
#include "devices/solvanecommon/DeviceParams.h"
#include "devices/solvanecommon/models/ILabelsState.h"
#include "vt/device/viewmodels/impl/FunctionVm.h"

#include <memory>
#include <string>
#include <vector>

namespace Devices::SolvaneCommon::ViewModels::Impl
{

template <typename TVoice, typename TVoiceInterface>
class VoicePage : public Vt::Device::ViewModels::Impl::FunctionVm
{
public:
    const std::vector<TVoiceInterface*>& Voices() const { return m_voiceVms; }

    void OnViewLoaded() override
    {
        m_labels = m_labelsState.OnReport().Subscribe(
            [this](const Models::LabelReportArgs& e)
            {
                if (e.voiceNum >= 0 && static_cast<std::size_t>(e.voiceNum) < m_voices.size())
                    m_voices[static_cast<std::size_t>(e.voiceNum)]->UpdateLabel(
                        static_cast<std::uint32_t>(e.mixControlNum), e.text);
            });
        m_labelsState.ForceUpdate();
    }
    void OnViewUnloaded() override { m_labels.Unsubscribe(); }

protected:
    VoicePage(const DeviceParams& deviceParams, Models::ILabelsState& labelsState,
              Vt::Common::ViewModels::INavigator& navigator, std::string caption)
        : Vt::Device::ViewModels::Impl::FunctionVm(deviceParams.DeviceInfo(), navigator),
          m_labelsState(labelsState)
    {
        SetCaption(std::move(caption));
    }

    // The voice starts from the page's alive state: the page announces only changes.
    void AddVoice(std::unique_ptr<TVoice> voice)
    {
        voice->SetIsAlive(IsAlive());
        m_voiceVms.push_back(voice.get());
        m_voices.push_back(std::move(voice));
    }
    TVoice& Voice(std::size_t voiceNum) { return *m_voices.at(voiceNum); }
    const std::vector<std::unique_ptr<TVoice>>& VoiceList() const { return m_voices; }

    void OnAliveChanged(bool isAlive) override
    {
        for (const auto& voice : m_voices)
            voice->SetIsAlive(isAlive);
    }

private:
    Models::ILabelsState& m_labelsState;
    std::vector<std::unique_ptr<TVoice>> m_voices;
    std::vector<TVoiceInterface*> m_voiceVms;
    Vt::Lib::Subscription m_labels;
};

} // namespace Devices::SolvaneCommon::ViewModels::Impl
