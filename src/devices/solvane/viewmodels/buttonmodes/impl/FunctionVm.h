#pragma once
// The Solvane's "Pot Ranges and Button Modes" page: the family's page fed, while loaded, by the
// button modes state, the pot settings state and the pan locks of the status. Every load asks
// each of them for the whole picture again. UI thread only.
#include "devices/solvane/models/impl/Device.h"
#include "devices/solvanecommon/viewmodels/buttonmodes/impl/FunctionVm.h"

#include <memory>

namespace Devices::Solvane::ViewModels::ButtonModes::Impl
{

class FunctionVm final : public SolvaneCommon::ViewModels::ButtonModes::Impl::FunctionVm
{
public:
    // The device outlives the page (the device's controller holds it).
    FunctionVm(std::shared_ptr<Models::Impl::Device> device, Vt::Common::ViewModels::INavigator& navigator);

    void OnViewLoaded() override;
    void OnViewUnloaded() override;

    // The device's values; a voice or cluster beyond the device's is ignored.
    void OnButtonModeReport(const Models::ButtonModeReportArgs& e);
    void OnPotRangeReport(const Models::PotRangeReportArgs& e);
    // Only the pan locks are this page's.
    void OnStatus(const Models::StatusArgs& e);

private:
    using VoiceVm = SolvaneCommon::ViewModels::ButtonModes::Impl::VoiceVm;

    VoiceVm* FindVoice(std::int64_t voiceNum);

    std::shared_ptr<Models::Impl::Device> m_device;
    Vt::Lib::Subscription m_modesSubscription;
    Vt::Lib::Subscription m_rangesSubscription;
    Vt::Lib::Subscription m_statusSubscription;
};

} // namespace Devices::Solvane::ViewModels::ButtonModes::Impl
