#pragma once
// An input strip (mix types 1-4 for inputs 0-3): a mix strip with the input's trim, delay and
// speech filter, which follow the channels state's input codes while subscribed.
#include "devices/corlaspeakers/viewmodels/SendIndex.h"
#include "devices/corlaspeakers/viewmodels/operation/IInputChannelVm.h"
#include "devices/corlaspeakers/viewmodels/operation/impl/ChannelVm.h"

namespace Devices::CorlaSpeakers::ViewModels::Operation::Impl
{

class InputChannelVm : public ChannelVm, public virtual IInputChannelVm
{
public:
    // std::invalid_argument("Bad mix type") for a mix that is not an input.
    InputChannelVm(Models::IChannelsState& state, MixType mixType, std::int32_t settingsViewType);

    // The trim knob's formatter: the trim law's dB, one decimal.
    static const std::shared_ptr<const Vt::Common::ValueFormatter>& PotFormatter();

    std::shared_ptr<const Vt::Common::ValueFormatter> TrimPotFormatter() const override
    {
        return PotFormatter();
    }
    std::int32_t Trim() const override { return State().GetTrim(m_channelNum); }
    std::span<const std::int32_t> Delays() const override { return DeviceDefs::Delays; }
    std::int32_t Delay() const override { return State().GetDelay(m_channelNum); }
    void SetDelay(std::int32_t ms) override
    {
        SendIndex(ms, [this](std::uint8_t b) { State().SendDelay(m_channelNum, b); });
    }
    bool FilterEnabled() const override { return State().GetFilter(m_channelNum); }
    void SetFilterEnabled(bool enabled) override { State().SendFilter(m_channelNum, enabled); }
    void OnTrimChanged(std::int32_t index) override { State().SendTrim(m_channelNum, index); }

    void Subscribe() override;
    void Unsubscribe() override;

private:
    void OnInputReport(Models::InputChannelReportType code);

    std::uint32_t m_channelNum;
    Vt::Lib::Subscription m_inputSubscription;
};

} // namespace Devices::CorlaSpeakers::ViewModels::Operation::Impl
