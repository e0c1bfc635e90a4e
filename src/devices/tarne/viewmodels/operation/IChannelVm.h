#pragma once
// One channel of a TarnE pair: its number, Dante names and tool tip, the input its pair uses and
// whether that input and the transmitter are locked, its two meters, and its pair's navigation.
#include "devices/tarncommon/viewmodels/DisplayOptions.h"
#include "vt/device/types/SelectedInput.h"
#include "vt/lib/Command.h"
#include "vt/lib/INotifyPropertyChanged.h"

#include <cstdint>
#include <string>

namespace Devices::TarnE::ViewModels::Operation
{

class IFunctionVm;

class IChannelVm : public virtual Vt::Lib::INotifyPropertyChanged
{
public:
    static constexpr const char* cChannelNameIProperty = "ChannelNameI";
    static constexpr const char* cChannelNameOProperty = "ChannelNameO";
    static constexpr const char* cToolTipProperty = "ToolTip";
    static constexpr const char* cSelectedInputProperty = "SelectedInput";
    static constexpr const char* cIsInLockedProperty = "IsInLocked";
    static constexpr const char* cIsOutLockedProperty = "IsOutLocked";

    ~IChannelVm() override = default;

    virtual IFunctionVm& FunctionVm() const = 0;
    virtual std::int32_t ChannelNumber() const = 0;
    // "1" to "16".
    virtual std::string Label() const = 0;
    virtual std::string ChannelNameI() const = 0;
    virtual std::string ChannelNameO() const = 0;
    // "In: <input name>\nOut: <output name>"; empty until a name is reported.
    virtual std::string ToolTip() const = 0;
    // Meter of the channel's input (16 + channel) and of its output (channel).
    virtual std::int32_t MeterIndexI() const = 0;
    virtual std::int32_t MeterIndexO() const = 0;
    // A line input is never shown as unlocked.
    virtual bool IsInLocked() const = 0;
    virtual bool IsOutLocked() const = 0;
    virtual Vt::Device::Types::SelectedInput SelectedInput() const = 0;
    virtual TarnCommon::ViewModels::DisplayOptions DisplayOptions() const = 0;
    virtual const Vt::Lib::Command& CmdNavigate() const = 0;
};

} // namespace Devices::TarnE::ViewModels::Operation
