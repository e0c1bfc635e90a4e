#pragma once
// The three direct mute states of a mixer behind one face: input strips go to the inputs,
// bus-node strips to the current bus's nodes, every other strip to the outputs. A bus change
// reaches the nodes first, then the outputs. UI thread.
#include "devices/solvanecommon/models/IMutesState.h"

namespace Devices::SolvaneCommon::Models::Impl
{

class MutesState : public Models::IMutesState
{
public:
    MutesState(Models::IMutesState& bus, Models::IMutesState& input, Models::IMutesState& output)
        : m_busMutesState(bus), m_inputMutesState(input), m_outputMutesState(output)
    {
    }

    void SetCurrentBus(std::int32_t bus) override
    {
        m_busMutesState.SetCurrentBus(bus);
        m_outputMutesState.SetCurrentBus(bus);
    }
    Models::IMuteController* GetController(Vt::Device::Types::StripType stripType,
                                           std::int32_t index) override
    {
        using Vt::Device::Types::StripType;
        if (stripType == StripType::Input)
            return m_inputMutesState.GetController(stripType, index);
        if (stripType == StripType::BusNode)
            return m_busMutesState.GetController(stripType, index);
        return m_outputMutesState.GetController(stripType, index);
    }
    void ForceUpdate() override
    {
        m_busMutesState.ForceUpdate();
        m_inputMutesState.ForceUpdate();
        m_outputMutesState.ForceUpdate();
    }

private:
    Models::IMutesState& m_busMutesState;
    Models::IMutesState& m_inputMutesState;
    Models::IMutesState& m_outputMutesState;
};

} // namespace Devices::SolvaneCommon::Models::Impl
