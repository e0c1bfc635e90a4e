#pragma once
// The three direct gain states of a mixer behind one face: input strips go to the input trims,
// bus-node strips to the current bus's nodes, every other strip to the outputs. A bus change
// reaches the nodes first, then the outputs. UI thread.
#include "devices/solvanecommon/models/IGainsState.h"

namespace Devices::SolvaneCommon::Models::Impl
{

class GainsState : public Models::IGainsState
{
public:
    GainsState(Models::IGainsState& bus, Models::IGainsState& input, Models::IGainsState& output)
        : m_busGainsState(bus), m_inputGainsState(input), m_outputGainsState(output)
    {
    }

    void SetCurrentBus(std::int32_t bus) override
    {
        m_busGainsState.SetCurrentBus(bus);
        m_outputGainsState.SetCurrentBus(bus);
    }
    Models::IGainController* GetController(Vt::Device::Types::StripType stripType,
                                           std::int32_t index) override
    {
        using Vt::Device::Types::StripType;
        if (stripType == StripType::Input)
            return m_inputGainsState.GetController(stripType, index);
        if (stripType == StripType::BusNode)
            return m_busGainsState.GetController(stripType, index);
        return m_outputGainsState.GetController(stripType, index);
    }
    void ForceUpdate() override
    {
        m_busGainsState.ForceUpdate();
        m_inputGainsState.ForceUpdate();
        m_outputGainsState.ForceUpdate();
    }

private:
    Models::IGainsState& m_busGainsState;
    Models::IGainsState& m_inputGainsState;
    Models::IGainsState& m_outputGainsState;
};

} // namespace Devices::SolvaneCommon::Models::Impl
