#pragma once
// The level strips' controller set: the assigned pot, else the direct level. A strip is given
// no controller first, so it always sees a fresh assignment; a hidden page leaves every strip
// without one. UI thread.
#include "devices/solvanecommon/models/IGainControllers.h"
#include "devices/solvanecommon/models/IGainsState.h"
#include "devices/solvanecommon/models/IPotsState.h"
#include "devices/solvanecommon/models/impl/ControllerSet.h"

namespace Devices::SolvaneCommon::Models::Impl
{

class GainControllers
    : public ControllerSet<Models::IGainClient, Models::IGainController, Models::IGainsState>,
      public Models::IGainControllers
{
public:
    GainControllers(Models::IGainsState& gainsState, Models::IPotsState& potsState,
                    Models::IAssignmentsState& assignmentsState, std::int32_t count)
        : ControllerSet(gainsState, assignmentsState, count), m_potsState(potsState)
    {
        SetCurrentBus(0);
    }

    std::span<Models::IGainController* const> ControllerList() const override { return m_potsState.Pots(); }
    void RegisterClient(Models::IGainClient& client) override { Register(client); }
    void AssignController(std::int32_t choice, Models::IGainClient& client) override
    {
        Assign(choice, client);
    }

protected:
    std::span<Models::IGainController* const> List() const override { return m_potsState.Pots(); }
    void ForceUpdateList() override { m_potsState.ForceUpdate(); }
    void Attach(Models::IGainClient& client, Models::IGainController* controller) override
    {
        client.SetController(nullptr);
        client.SetController(controller);
    }
    void Release(Models::IGainClient& client) override { client.SetController(nullptr); }

private:
    Models::IPotsState& m_potsState;
};

} // namespace Devices::SolvaneCommon::Models::Impl
