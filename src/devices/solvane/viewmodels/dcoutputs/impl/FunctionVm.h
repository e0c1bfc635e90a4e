#pragma once
// The Solvane's "DC Outputs" page: the family's page over the DC pin state, whose selected
// output follows the page's (none on load). Sources reported for another pin, or beyond the
// control clusters, are ignored. UI thread.
#include "devices/solvane/models/impl/Device.h"
#include "devices/solvanecommon/viewmodels/dcoutputs/impl/FunctionVm.h"

#include <memory>

namespace Devices::Solvane::ViewModels::DcOutputs::Impl
{

class FunctionVm final : public SolvaneCommon::ViewModels::DcOutputs::Impl::FunctionVm
{
public:
    // The device outlives the page (the device's controller holds it).
    FunctionVm(std::shared_ptr<Models::Impl::Device> device, Vt::Common::ViewModels::INavigator& navigator);

    void OnViewLoaded() override;
    void OnViewUnloaded() override;

    // Directions and sources markers; modes and operations are the inputs page's.
    void OnInfoReport(const Models::DcPinInfoReportArgs& e);
    void OnSourceReport(const Models::DcOutputSourceReportArgs& e);

protected:
    void OnMasterOutputChanged(std::int32_t output) override;

private:
    std::shared_ptr<Models::Impl::Device> m_device;
    Models::IDcIoState& m_dcIoReceiver;
    Vt::Lib::Subscription m_sourceSubscription;
    Vt::Lib::Subscription m_infoSubscription;
};

} // namespace Devices::Solvane::ViewModels::DcOutputs::Impl
