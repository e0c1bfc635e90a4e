#pragma once
// The output's volume and limits over the local copy (UI thread). UpdateFrom takes the boost
// (at most 4), the limit (at most 4) and the minimum volume (at most 5) from a report;
// UpdateVolume the volume of a status (at most 127). Each raises its code when it changed.
#include "devices/corlaspeakers/models/ICommandSender.h"
#include "devices/corlaspeakers/models/IOutputState.h"
#include "devices/corlaspeakers/models/raw/State.h"

namespace Devices::CorlaSpeakers::Models::Impl
{

class OutputState final : public Models::IOutputState
{
public:
    OutputState(Raw::State& localState, Models::ICommandSender& commandSender)
        : m_localState(localState), m_commandSender(commandSender)
    {
    }

    const Vt::Lib::Event<OutputStateReportType>& OnReport() const override { return m_onReport; }

    std::uint8_t MinVolume() const override { return m_localState.MinVolume(); }
    void SendMinVolume(std::uint8_t index) override;
    std::int32_t Volume() const override { return m_localState.Volume(); }
    // The volume is kept to 0-127; it leaves the time stamp alone.
    void SendVolume(std::int32_t volume) override;
    std::uint8_t VolumeBoost() const override { return m_localState.VolumeBoost(); }
    void SendVolumeBoost(std::uint8_t index) override;
    std::uint8_t VolumeLimit() const override { return m_localState.VolumeLimit(); }
    void SendVolumeLimit(std::uint8_t index) override;
    void ForceUpdate() override;

    void UpdateFrom(const Raw::State& report);
    void UpdateVolume(std::int32_t volume);

private:
    Raw::State& m_localState;
    Models::ICommandSender& m_commandSender;
    Vt::Lib::Event<OutputStateReportType> m_onReport;
};

} // namespace Devices::CorlaSpeakers::Models::Impl
