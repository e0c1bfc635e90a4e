#pragma once
// The Solvane's "DC Inputs" page: the family's page over the DC pin state, whose selected input
// follows the page's (none on load). Operations reported for another pin are ignored. UI thread.
#include "devices/solvane/models/impl/Device.h"
#include "devices/solvanecommon/viewmodels/dcinputs/impl/FunctionVm.h"

#include <memory>

namespace Devices::Solvane::ViewModels::DcInputs::Impl
{

class FunctionVm final : public SolvaneCommon::ViewModels::DcInputs::Impl::FunctionVm
{
public:
    // The device outlives the page (the device's controller holds it).
    FunctionVm(std::shared_ptr<Models::Impl::Device> device, Vt::Common::ViewModels::INavigator& navigator);

    void OnViewLoaded() override;
    void OnViewUnloaded() override;

    // Directions, modes and operation markers; sources are the outputs page's.
    void OnInfoReport(const Models::DcPinInfoReportArgs& e);
    void OnOperationReport(const Models::DcInputOperationReportArgs& e);

protected:
    void OnMasterInputChanged(std::uint32_t input) override;

private:
    std::shared_ptr<Models::Impl::Device> m_device;
    Models::IDcIoState& m_dcIoState;
    Vt::Lib::Subscription m_operationSubscription;
    Vt::Lib::Subscription m_infoSubscription;
};

} // namespace Devices::Solvane::ViewModels::DcInputs::Impl
