#pragma once
// The Solvane's "Button Relations" page: the family's page over the button links state, whose
// master follows the page's selection (none on load and on unload). Links reported for another
// master than the page's are ignored. UI thread only.
#include "devices/solvane/models/impl/Device.h"
#include "devices/solvanecommon/viewmodels/buttonlinks/impl/FunctionVm.h"

#include <memory>

namespace Devices::Solvane::ViewModels::ButtonLinks::Impl
{

class FunctionVm final : public SolvaneCommon::ViewModels::ButtonLinks::Impl::FunctionVm
{
public:
    // The device outlives the page (the device's controller holds it).
    FunctionVm(std::shared_ptr<Models::Impl::Device> device, Vt::Common::ViewModels::INavigator& navigator);

    void OnViewLoaded() override;
    void OnViewUnloaded() override;

    void OnButtonLinkReport(const Models::ButtonLinkReportArgs& e);
    void OnButtonInfo(const Models::ButtonLinkInfoArgs& e);

protected:
    void OnMasterButtonChanged(std::uint32_t buttonNum) override;

private:
    using VoiceVm = SolvaneCommon::ViewModels::ButtonLinks::Impl::VoiceVm;

    VoiceVm* FindVoice(std::uint32_t voiceNum);

    std::shared_ptr<Models::Impl::Device> m_device;
    Models::IButtonLinksState& m_buttonLinksState;
    Vt::Lib::Subscription m_reportSubscription;
    Vt::Lib::Subscription m_infoSubscription;
};

} // namespace Devices::Solvane::ViewModels::ButtonLinks::Impl
