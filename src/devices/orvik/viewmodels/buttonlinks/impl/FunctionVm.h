#pragma once
// The Orvik's "Button Relations" page: the family's page over the button links state, which is
// told the page's controlling button and whose events come on the receive thread. Each event
// is moved to the UI thread and dropped there once the page was unloaded (or destroyed) in
// between. Every load clears the state's controlling button and asks for every button's links.
#include "devices/orvik/models/impl/Device.h"
#include "devices/solvanecommon/viewmodels/buttonlinks/impl/FunctionVm.h"
#include "vt/device/viewmodels/impl/UiGuard.h"

#include <memory>
#include <optional>

namespace Devices::Orvik::ViewModels::ButtonLinks::Impl
{

class FunctionVm final : public SolvaneCommon::ViewModels::ButtonLinks::Impl::FunctionVm
{
public:
    static constexpr std::int32_t cNoMasterButton = -1;

    // The device outlives the page (the device's controller holds it).
    FunctionVm(std::shared_ptr<Models::Impl::Device> device, Vt::Common::ViewModels::INavigator& navigator);

    void OnViewLoaded() override;
    void OnViewUnloaded() override;

    // UI thread: the links of the controlling button fill the link lists; any button's report
    // gives its has-links mark. A button beyond the device's is ignored.
    void OnButtonLinksReport(const Models::ButtonLinksReportArgs& e);

    std::int32_t MasterButtonNum() const { return m_masterButtonNum; }

protected:
    void OnMasterButtonChanged(std::uint32_t buttonNum) override;

private:
    using VoiceVm = SolvaneCommon::ViewModels::ButtonLinks::Impl::VoiceVm;

    std::shared_ptr<Models::Impl::Device> m_device;
    Models::IButtonLinksState& m_buttonLinksState;
    std::int32_t m_masterButtonNum = cNoMasterButton;
    // Lives from a load to its unload.
    std::optional<Vt::Device::ViewModels::Impl::UiGuard> m_loaded;
    Vt::Lib::Subscription m_reportSubscription;
};

} // namespace Devices::Orvik::ViewModels::ButtonLinks::Impl
