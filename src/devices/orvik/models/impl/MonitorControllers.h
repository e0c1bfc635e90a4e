#pragma once
// The Orvik's controller sets: the family's gain or mute set over the 48 inputs and buses, plus
// the two strips of the selected monitor, its headphone output (output 32 + 2m) and its line
// output (38 + 2m), which get the controller assigned to that output, else its direct one.
// Selecting a monitor moves both strips, the assignments state and the direct state to it.
// UI thread.
#include "devices/orvik/DeviceDefs.h"
#include "devices/orvik/models/IAssignmentsState.h"
#include "vt/device/types/StripType.h"

#include <cstdint>

namespace Devices::Orvik::Models::Impl
{

template <typename TBase, typename TClient, typename TState, typename TFace>
class MonitorControllers final : public TBase, public TFace
{
public:
    template <typename TList>
    MonitorControllers(TState& state, TList& list, Models::IAssignmentsState& assignmentsState)
        : TBase(state, list, assignmentsState, static_cast<std::int32_t>(DeviceDefs::NumMixerInputs)),
          m_state(state), m_assignmentsState(assignmentsState)
    {
    }

    void SetSelectedMonitor(std::int32_t monitor) override
    {
        m_currentMonitor = monitor;
        m_assignmentsState.SetCurrentMonitor(monitor);
        m_state.SetCurrentMonitor(monitor);
        Reset(m_hpClient, HpOutput());
        Reset(m_lineClient, LineOutput());
    }
    std::int32_t SelectedMonitor() const { return m_currentMonitor; }

protected:
    void RegisterOther(TClient& client) override
    {
        if (client.StripType() == Vt::Device::Types::StripType::MonitorHp)
        {
            m_hpClient = &client;
            Reset(m_hpClient, HpOutput());
        }
        else if (client.StripType() == Vt::Device::Types::StripType::MonitorLine)
        {
            m_lineClient = &client;
            Reset(m_lineClient, LineOutput());
        }
    }
    void OnOutputAssignments(std::uint64_t mask) override
    {
        if (((mask >> HpOutput()) & 1u) != 0)
            Reset(m_hpClient, HpOutput());
        if (((mask >> LineOutput()) & 1u) != 0)
            Reset(m_lineClient, LineOutput());
    }
    void OnUnloaded() override
    {
        if (m_hpClient != nullptr)
            this->Release(*m_hpClient);
        if (m_lineClient != nullptr)
            this->Release(*m_lineClient);
    }

private:
    std::uint32_t HpOutput() const
    {
        return DeviceDefs::HpOutOffset + 2 * static_cast<std::uint32_t>(m_currentMonitor);
    }
    std::uint32_t LineOutput() const
    {
        return DeviceDefs::LineOutOffset + 2 * static_cast<std::uint32_t>(m_currentMonitor);
    }
    void Reset(TClient* client, std::uint32_t output)
    {
        if (client != nullptr)
            this->SetController(*client, static_cast<std::int32_t>(output),
                                m_assignmentsState.OutputAssignments());
    }

    TState& m_state;
    Models::IAssignmentsState& m_assignmentsState;
    TClient* m_hpClient = nullptr;
    TClient* m_lineClient = nullptr;
    std::int32_t m_currentMonitor = 0;
};

} // namespace Devices::Orvik::Models::Impl
