#pragma once
// The inputs and the mix selection over the local copy (UI thread). UpdateFrom compares a
// report with it: selected mix at most 7, trims -64 to 63, delays at most 40 ms, mix enables and
// speech filters as they come; each group that changed raises its code once, in that order.
#include "devices/corlaspeakers/models/IChannelsState.h"
#include "devices/corlaspeakers/models/ICommandSender.h"
#include "devices/corlaspeakers/models/raw/State.h"

namespace Devices::CorlaSpeakers::Models::Impl
{

class ChannelsState final : public Models::IChannelsState
{
public:
    // Both outlive the state (the device state owns them).
    ChannelsState(Raw::State& localState, Models::ICommandSender& commandSender)
        : m_localState(localState), m_commandSender(commandSender)
    {
    }

    const Vt::Lib::Event<MixChannelReportType>& OnMixReport() const override { return m_onMixReport; }
    const Vt::Lib::Event<InputChannelReportType>& OnInputReport() const override { return m_onInputReport; }

    std::uint8_t SelectedMix() const override { return m_localState.SelectedMix(); }
    void SendSelectedMix(std::uint8_t mixType) override;
    std::int32_t GetTrim(std::uint32_t ch) const override;
    // The index is kept to 0-127.
    void SendTrim(std::uint32_t ch, std::int32_t index) override;
    std::int32_t GetDelay(std::uint32_t ch) const override { return m_localState.GetDelay(ch); }
    void SendDelay(std::uint32_t ch, std::int32_t ms) override;
    bool GetMixEnable(std::uint8_t mixType) const override { return m_localState.GetMixEnable(mixType); }
    void SendMixEnable(std::uint8_t mixType, bool on) override;
    bool GetFilter(std::uint32_t ch) const override { return m_localState.GetFilter(ch); }
    void SendFilter(std::uint32_t ch, bool on) override;
    void ForceUpdate() override;

    void UpdateFrom(const Raw::State& report);

private:
    Raw::State& m_localState;
    Models::ICommandSender& m_commandSender;
    Vt::Lib::Event<MixChannelReportType> m_onMixReport;
    Vt::Lib::Event<InputChannelReportType> m_onInputReport;
};

} // namespace Devices::CorlaSpeakers::Models::Impl
