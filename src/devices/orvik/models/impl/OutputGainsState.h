#pragma once
// The Orvik's 48 output gains (locations 2352 ..; 46 outputs, bytes 46 and 47 kept unused): the
// family's outputs, one shown per bus, plus the headphone and line outputs of the current
// monitor m, whose byte pairs 32 + 2m and 38 + 2m are a volume and a signed pan. UI thread.
#include "devices/solvanecommon/models/impl/OutputGainsState.h"

namespace Devices::Orvik::Models::Impl
{

class OutputGainsState final : public SolvaneCommon::Models::Impl::OutputGainsState
{
public:
    OutputGainsState(SolvaneCommon::Models::IPairingsState& pairingsState,
                     SolvaneCommon::Models::ICommandSender& commandSender);

    void UpdateControllers() override;
    std::int32_t CurrentMonitor() const { return m_currentMonitor; }
    // Stores the monitor and refreshes, also when it did not change.
    void SetCurrentMonitor(std::int32_t monitor);

private:
    std::int32_t m_currentMonitor = 0;
};

} // namespace Devices::Orvik::Models::Impl
