#pragma once
// The Solvane's "Alert Senders and Receivers" page: per cluster the Dante transmit channel an
// alert goes out on and the receive channel one comes from, per voice the chime volume. While
// loaded it follows the alerter state, the labels and the Dante channel names; each load builds
// the two 33-entry channel lists ("Not assigned", then "n: name") and asks for every value
// again. A device value beyond 32 channels is ignored. UI thread only.
#include "devices/solvane/models/impl/Device.h"
#include "devices/solvane/viewmodels/alerter/IFunctionVm.h"
#include "devices/solvane/viewmodels/alerter/impl/VoiceVm.h"
#include "vt/device/viewmodels/impl/FunctionVm.h"

#include <memory>

namespace Devices::Solvane::ViewModels::Alerter::Impl
{

class FunctionVm final : public Vt::Device::ViewModels::Impl::FunctionVm, public virtual IFunctionVm
{
public:
    static constexpr std::int32_t cNumChannels = 32;

    // The device outlives the page (the device's controller holds it).
    FunctionVm(std::shared_ptr<Models::Impl::Device> device, Vt::Common::ViewModels::INavigator& navigator);
    ~FunctionVm() override;

    const std::vector<IVoiceVm*>& VoiceVms() const override { return m_voiceVms; }
    void SendRestoreDefaults() override;

    void OnViewLoaded() override;
    void OnViewUnloaded() override;

    void OnAlerterReport(const Models::AlerterReportArgs& e);
    void OnLabelReport(const SolvaneCommon::Models::LabelReportArgs& e);
    // A channel outside the page's 32 is ignored.
    void OnInputNameReport(std::int32_t channel);
    void OnOutputNameReport(std::int32_t channel);

protected:
    void OnAliveChanged(bool isAlive) override;

private:
    VoiceVm* FindVoice(std::int64_t voiceNum);
    ControlClusterVm* FindCluster(std::int64_t voiceNum, std::uint32_t mixControl);
    void FillNames(std::vector<std::string>& names, bool inputs) const;
    std::string Entry(std::int32_t channel, bool inputs) const;

    std::shared_ptr<Models::Impl::Device> m_device;
    std::shared_ptr<const Vt::Common::ValueFormatter> m_potFormatter;
    std::vector<std::string> m_inChannelNames;
    std::vector<std::string> m_outChannelNames;
    std::vector<std::unique_ptr<VoiceVm>> m_voices;
    std::vector<IVoiceVm*> m_voiceVms;
    Vt::Lib::Subscription m_inputNames;
    Vt::Lib::Subscription m_outputNames;
    Vt::Lib::Subscription m_labels;
    Vt::Lib::Subscription m_alerter;
};

} // namespace Devices::Solvane::ViewModels::Alerter::Impl
