#pragma once
// One input channel: follows the device's reports of its mode and gain (a gain above the mode's
// range shows as the range's top) and sends the user's choices. The knob's formatter and range
// follow the mode the device reported, never a choice it has not confirmed yet, so the knob
// always reads the gain as the device applies it. Lives on the UI thread.
#include "devices/tarninputs/models/ICommandSender.h"
#include "devices/tarninputs/viewmodels/operation/IChannelVm.h"
#include "vt/lib/Notifier.h"

#include <array>

namespace Devices::TarnInputs::ViewModels::Operation::Impl
{

class ChannelVm : public Vt::Lib::Notifier, public virtual IChannelVm
{
public:
    // The gain knob's formatter per AnalogueInputMode (none for Reserved), shared by every
    // channel: line -9.0 to 9.0, microphone and phantom 10.0 to 61.0.
    static const std::array<std::shared_ptr<const Vt::Common::ValueFormatter>, 4> cPotFormatter;

    // Both outlive the channel (the function view model owns it).
    ChannelVm(Models::ICommandSender& commandSender, Operation::IFunctionVm& functionVm,
              std::int32_t channelNumber);

    std::int32_t ChannelNumber() const override { return m_channelNumber; }
    std::string Label() const override { return m_label; }
    std::string ChannelName() const override { return m_channelName; }
    std::string ToolTip() const override { return {}; }
    Vt::Device::Types::AnalogueInputMode AnalogueInputMode() const override { return m_analogueInputMode; }
    void SetAnalogueInputMode(Vt::Device::Types::AnalogueInputMode mode) override;
    std::shared_ptr<const Vt::Common::ValueFormatter> PotFormatter() const override;
    std::int32_t GainIndex() const override { return m_gainIndex; }
    std::int32_t MeterIndex() const override;
    Operation::IFunctionVm& FunctionVm() const override { return m_functionVm; }
    TarnCommon::ViewModels::DisplayOptions DisplayOptions() const override;
    void SendGainIndex(std::int32_t index) override;

    // From the device: a mode other than Line, Mic or Phantom is ignored; otherwise the mode,
    // the knob's formatter and the gain (cut to the new range) follow it.
    void UpdateAnalogueInputMode(std::uint32_t mode);
    // From the device: cut to the current mode's range.
    void UpdateGainIndex(std::uint32_t index);
    void SetChannelName(std::string name)
    {
        SetAndNotify(m_channelName, std::move(name), cChannelNameProperty);
    }

private:
    void SetGainIndex(std::uint32_t index);

    Models::ICommandSender& m_commandSender;
    Operation::IFunctionVm& m_functionVm;
    std::string m_label;
    std::int32_t m_channelNumber;
    std::string m_channelName;
    // The user's last choice or the device's last report, whichever came last.
    Vt::Device::Types::AnalogueInputMode m_analogueInputMode = Vt::Device::Types::AnalogueInputMode::Line;
    // The device's last report: the knob's formatter and range.
    Vt::Device::Types::AnalogueInputMode m_reportedMode = Vt::Device::Types::AnalogueInputMode::Line;
    std::int32_t m_gainIndex = 0;
};

} // namespace Devices::TarnInputs::ViewModels::Operation::Impl
