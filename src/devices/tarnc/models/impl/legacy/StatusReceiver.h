#pragma once
// The status receiver of a TarnC with old firmware: as the current one, but that firmware never
// answers for its output channel names (report type 3), so a new generation of that report is
// taken as seen at once instead of being asked for.
#include "devices/tarninputs/models/impl/StatusReceiver.h"

namespace Devices::TarnC::Models::Impl::Legacy
{

class StatusReceiver : public TarnInputs::Models::Impl::StatusReceiver
{
public:
    StatusReceiver();

protected:
    void OnReportGenerationChanged(std::int32_t reportType, std::uint8_t generation) override;
};

} // namespace Devices::TarnC::Models::Impl::Legacy
