/*
 * Joins the generic controller set to the buttons state: the base asks for the list and its
 * refresh through the protected overrides, and the public calls forward to it. Each followed
 * client has one subscription here, replaced or dropped whenever its controller changes.
 */
#pragma once
// The mute strips' controller set: the assigned button, else the direct mute. A strip follows
// its controller's events while the page is shown; a hidden page stops that and leaves the
// controller set. UI thread.
#include "devices/solvanecommon/models/IButtonsState.h"
#include "devices/solvanecommon/models/IMuteControllers.h"
#include "devices/solvanecommon/models/IMutesState.h"
#include "devices/solvanecommon/models/impl/ControllerSet.h"

#include <map>

namespace Devices::SolvaneCommon::Models::Impl
{

class MuteControllers
    : public ControllerSet<Models::IMuteClient, Models::IMuteController, Models::IMutesState>,
      public Models::IMuteControllers
{
public:
    MuteControllers(Models::IMutesState& mutesState, Models::IButtonsState& buttonsState,
                    Models::IAssignmentsState& assignmentsState, std::int32_t count)
        : ControllerSet(mutesState, assignmentsState, count), m_buttonsState(buttonsState)
    {
        // Called in the body, not the base's constructor: m_buttonsState is bound by now and
        // virtual calls reach this class's overrides.
        SetCurrentBus(0);
    }

    std::span<Models::IMuteController* const> ControllerList() const override
    {
        return m_buttonsState.Buttons();
    }
    void RegisterClient(Models::IMuteClient& client) override { Register(client); }
    void AssignController(std::int32_t choice, Models::IMuteClient& client) override
    {
        Assign(choice, client);
    }

protected:
    std::span<Models::IMuteController* const> List() const override { return m_buttonsState.Buttons(); }
    void ForceUpdateList() override { m_buttonsState.ForceUpdate(); }
    void Attach(Models::IMuteClient& client, Models::IMuteController* controller) override
    {
        // Ends the old following first; with a null controller nothing below would replace it, and
        // the client would still hear the previous controller.
        Release(client);
        if (controller != nullptr)
            m_following[&client] =
                controller->Changed().Subscribe([&client, controller](Models::MuteControllerEvent e)
                                                { client.OnControllerEvent(*controller, e); });
        client.SetController(controller);
    }
    // Erasing the entry destroys its subscription; a client that is not followed is no error.
    void Release(Models::IMuteClient& client) override { m_following.erase(&client); }

private:
    Models::IButtonsState& m_buttonsState;
    // Keyed by address, and the handlers hold the client by reference, so a client must stay alive
    // until it is released.
    std::map<Models::IMuteClient*, Vt::Lib::Subscription> m_following;
};

} // namespace Devices::SolvaneCommon::Models::Impl
