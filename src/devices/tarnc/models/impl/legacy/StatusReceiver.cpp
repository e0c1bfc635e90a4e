/*
 * Filters report generation changes for old firmware: output channel names are confirmed on the
 * spot, and other reports go to the base receiver.
 */
#include "devices/tarnc/models/impl/legacy/StatusReceiver.h"

#include "devices/tarnc/DeviceDefs.h"
#include "vt/device/models/protocol/ReportType.h"

namespace Devices::TarnC::Models::Impl::Legacy
{

StatusReceiver::StatusReceiver() : TarnInputs::Models::Impl::StatusReceiver(DeviceDefs::Layout)
{
}

void StatusReceiver::OnReportGenerationChanged(std::int32_t reportType, std::uint8_t generation)
{
    if (reportType == static_cast<std::int32_t>(Vt::Device::Models::Protocol::ReportType::OutChannelNames))
    {
        // Confirms the very generation just announced; returning then keeps the base handler from
        // acting on it.
        ConfirmReportReceived(reportType, generation);
        return;
    }
    TarnInputs::Models::Impl::StatusReceiver::OnReportGenerationChanged(reportType, generation);
}

} // namespace Devices::TarnC::Models::Impl::Legacy
