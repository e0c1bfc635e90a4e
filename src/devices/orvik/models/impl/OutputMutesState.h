#pragma once
// The Orvik's 48 output mutes (locations 2352 ..): the family's outputs, one shown per bus,
// plus the headphone and line outputs (32 + 2m, 38 + 2m) of the current monitor m. UI thread.
#include "devices/solvanecommon/models/impl/OutputMutesState.h"

namespace Devices::Orvik::Models::Impl
{

class OutputMutesState final : public SolvaneCommon::Models::Impl::OutputMutesState
{
public:
    OutputMutesState(SolvaneCommon::Models::IPairingsState& pairingsState,
                     SolvaneCommon::Models::ICommandSender& commandSender);

    void UpdateControllers() override;
    std::int32_t CurrentMonitor() const { return m_currentMonitor; }
    // Stores the monitor and refreshes, also when it did not change.
    void SetCurrentMonitor(std::int32_t monitor);

private:
    std::int32_t m_currentMonitor = 0;
};

} // namespace Devices::Orvik::Models::Impl
