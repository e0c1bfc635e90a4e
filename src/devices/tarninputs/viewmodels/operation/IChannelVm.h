#pragma once
// One input channel of the operation page: its number and label, the name of the Dante transmit
// channel it feeds, its input mode and gain as the device reports them, and the gain knob's
// formatter for the current mode. Raises "ChannelName", "AnalogueInputMode", "GainIndex" and
// "PotFormatter".
#include "devices/tarncommon/viewmodels/DisplayOptions.h"
#include "vt/common/ValueFormatter.h"
#include "vt/device/types/AnalogueInputMode.h"
#include "vt/lib/INotifyPropertyChanged.h"

#include <memory>
#include <string>

namespace Devices::TarnInputs::ViewModels::Operation
{

class IFunctionVm;

class IChannelVm : public virtual Vt::Lib::INotifyPropertyChanged
{
public:
    // The names it raises, for the raising and the bindings alike; the label is constant.
    static constexpr const char* cLabelProperty = "Label";
    static constexpr const char* cChannelNameProperty = "ChannelName";
    static constexpr const char* cAnalogueInputModeProperty = "AnalogueInputMode";
    static constexpr const char* cGainIndexProperty = "GainIndex";
    static constexpr const char* cPotFormatterProperty = "PotFormatter";

    ~IChannelVm() override = default;

    virtual std::int32_t ChannelNumber() const = 0; // 0-based
    virtual std::string Label() const = 0;          // "1" ..
    virtual std::string ChannelName() const = 0;    // empty while the device has named none
    virtual std::string ToolTip() const = 0;
    virtual Vt::Device::Types::AnalogueInputMode AnalogueInputMode() const = 0;
    // The user's choice: sends the mode unless the channel has it already. The shown mode
    // changes when the device reports it.
    virtual void SetAnalogueInputMode(Vt::Device::Types::AnalogueInputMode mode) = 0;
    virtual std::shared_ptr<const Vt::Common::ValueFormatter> PotFormatter() const = 0;
    virtual std::int32_t GainIndex() const = 0;
    virtual std::int32_t MeterIndex() const = 0;
    virtual IFunctionVm& FunctionVm() const = 0;
    virtual TarnCommon::ViewModels::DisplayOptions DisplayOptions() const = 0;
    // The user's knob: sends the gain; the shown gain changes when the device reports it.
    virtual void SendGainIndex(std::int32_t index) = 0;
};

} // namespace Devices::TarnInputs::ViewModels::Operation
