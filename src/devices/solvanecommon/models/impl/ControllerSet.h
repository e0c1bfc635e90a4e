#pragma once
// What the gain and the mute controller sets share: each strip of the mixer page gets the
// front-panel controller its location is assigned to (the assignment byte's low seven bits, n =
// entry n of the list), else the location's direct controller. Strips re-decide on an
// assignment report while the page is shown, and the master strip on a bus change (the bus
// strips by the bus report the assignments state raises for the new bus). A client whose
// position is outside the strips' count is not filed. UI thread.
#include "devices/solvanecommon/models/IAssignmentsState.h"
#include "vt/device/types/StripType.h"
#include "vt/lib/Event.h"

#include <cstdint>
#include <span>
#include <vector>

namespace Devices::SolvaneCommon::Models::Impl
{

template <typename TClient, typename TController, typename TState> class ControllerSet
{
public:
    virtual ~ControllerSet() = default;

    void SetCurrentBus(std::int32_t bus)
    {
        if (bus == m_currentBus)
            return;
        m_currentBus = bus;
        m_assignmentsState.SetCurrentBus(bus);
        m_state.SetCurrentBus(bus);
        if (m_masterClient != nullptr)
            SetController(*m_masterClient, bus, m_assignmentsState.OutputAssignments());
    }

    void Register(TClient& client)
    {
        using Vt::Device::Types::StripType;
        const std::int32_t position = client.Position();
        const bool inRange = position >= 0 && static_cast<std::size_t>(position) < m_busClients.size();
        switch (client.StripType())
        {
        case StripType::Input:
            if (inRange)
            {
                m_inputClients[static_cast<std::size_t>(position)] = &client;
                SetController(client, position, m_assignmentsState.InputAssignments());
            }
            break;
        case StripType::BusNode:
            if (inRange)
            {
                m_busClients[static_cast<std::size_t>(position)] = &client;
                SetController(client, position, m_assignmentsState.BusAssignments());
            }
            break;
        case StripType::MasterBus:
        case StripType::MasterOutput:
            m_masterClient = &client;
            SetController(client, m_currentBus, m_assignmentsState.OutputAssignments());
            break;
        default:
            RegisterOther(client);
            break;
        }
    }

    void Assign(std::int32_t choice, TClient& client)
    {
        m_assignmentsState.SendAssignmentChoice(choice, client.StripType(), client.Position());
    }

    // Starts following the assignment reports and re-announces everything: the assignments
    // (so every filed strip is re-assigned), the direct controllers, the list's controllers.
    void OnViewLoaded()
    {
        m_reports.clear();
        m_reports.push_back(m_assignmentsState.OnBusAssignmentsReport().Subscribe(
            [this](std::int32_t bus, std::uint64_t mask)
            {
                if (bus == m_currentBus)
                    Reassign(m_busClients, mask, [this] { return m_assignmentsState.BusAssignments(); });
            }));
        m_reports.push_back(m_assignmentsState.OnInputAssignmentsReport().Subscribe(
            [this](std::uint64_t mask)
            { Reassign(m_inputClients, mask, [this] { return m_assignmentsState.InputAssignments(); }); }));
        m_reports.push_back(m_assignmentsState.OnOutputAssignmentsReport().Subscribe(
            [this](std::uint64_t mask)
            {
                if (m_masterClient != nullptr &&
                    ((mask >> (static_cast<std::uint32_t>(m_currentBus) % 64)) & 1u) != 0)
                    SetController(*m_masterClient, m_currentBus, m_assignmentsState.OutputAssignments());
                OnOutputAssignments(mask);
            }));
        m_assignmentsState.ForceUpdate();
        m_state.ForceUpdate();
        ForceUpdateList();
    }

    void OnViewUnloaded()
    {
        m_reports.clear();
        for (auto* client : m_busClients)
            if (client != nullptr)
                Release(*client);
        for (auto* client : m_inputClients)
            if (client != nullptr)
                Release(*client);
        if (m_masterClient != nullptr)
            Release(*m_masterClient);
        OnUnloaded();
    }

protected:
    ControllerSet(TState& state, Models::IAssignmentsState& assignmentsState, std::int32_t count)
        : m_busClients(static_cast<std::size_t>(count), nullptr),
          m_inputClients(static_cast<std::size_t>(count), nullptr), m_state(state),
          m_assignmentsState(assignmentsState)
    {
    }

    virtual std::span<TController* const> List() const = 0;
    virtual void ForceUpdateList() = 0;
    // Gives the client its new controller.
    virtual void Attach(TClient& client, TController* controller) = 0;
    // The page is hidden: the client lets go of its controller.
    virtual void Release(TClient& client) = 0;
    // What a model adds: a client of a strip kind the set does not file, the output
    // assignments report after the master strip took it, the page hidden after the set's own
    // clients let go.
    virtual void RegisterOther(TClient&) {}
    virtual void OnOutputAssignments(std::uint64_t) {}
    virtual void OnUnloaded() {}

    void SetController(TClient& client, std::int32_t index, std::span<const std::uint8_t> assignments)
    {
        TController* controller = nullptr;
        if (index >= 0 && static_cast<std::size_t>(index) < assignments.size())
        {
            const std::size_t n = assignments[static_cast<std::size_t>(index)] & 0x7Fu;
            const auto list = List();
            if (n != 0 && n < list.size())
                controller = list[n];
        }
        if (controller == nullptr)
            controller = m_state.GetController(client.StripType(), index);
        Attach(client, controller);
    }

private:
    template <typename Assignments>
    void Reassign(const std::vector<TClient*>& clients, std::uint64_t mask, Assignments assignments)
    {
        for (std::size_t i = 0; mask != 0 && i < clients.size(); ++i, mask >>= 1)
        {
            if ((mask & 1u) != 0 && clients[i] != nullptr)
                SetController(*clients[i], static_cast<std::int32_t>(i), assignments());
        }
    }

    std::vector<TClient*> m_busClients;
    std::vector<TClient*> m_inputClients;
    TClient* m_masterClient = nullptr;
    TState& m_state;
    Models::IAssignmentsState& m_assignmentsState;
    std::int32_t m_currentBus = -1;
    std::vector<Vt::Lib::Subscription> m_reports;
};

} // namespace Devices::SolvaneCommon::Models::Impl
