#pragma once
// One channel pair of the TarnD's operation page: its labels and Dante names, each channel's
// input mode, gain and knob formatter as the device reports them, the pair's input choice,
// pairing, selected input and AES3 lock, the view it shows and its settings panel. Raises a
// change with each property's name.
#include "devices/tarncommon/viewmodels/DisplayOptions.h"
#include "devices/tarnd/viewmodels/operation/MeterIndices.h"
#include "vt/common/ValueFormatter.h"
#include "vt/lib/Command.h"
#include "vt/lib/INotifyPropertyChanged.h"

#include <memory>
#include <string>

namespace Devices::TarnD::ViewModels::Operation
{

class IFunctionVm;

class IChannelPairVm : public virtual Vt::Lib::INotifyPropertyChanged
{
public:
    static constexpr const char* cChannelNameILProperty = "ChannelNameI_L";
    static constexpr const char* cChannelNameIRProperty = "ChannelNameI_R";
    static constexpr const char* cChannelNameOLProperty = "ChannelNameO_L";
    static constexpr const char* cChannelNameORProperty = "ChannelNameO_R";
    static constexpr const char* cToolTipLProperty = "ToolTip_L";
    static constexpr const char* cToolTipRProperty = "ToolTip_R";
    static constexpr const char* cAnalogueInputModeLProperty = "AnalogueInputMode_L";
    static constexpr const char* cAnalogueInputModeRProperty = "AnalogueInputMode_R";
    static constexpr const char* cGainIndexLProperty = "GainIndex_L";
    static constexpr const char* cGainIndexRProperty = "GainIndex_R";
    static constexpr const char* cPotFormatterLProperty = "PotFormatter_L";
    static constexpr const char* cPotFormatterRProperty = "PotFormatter_R";
    static constexpr const char* cInputChoiceProperty = "InputChoice";
    static constexpr const char* cIsStereoProperty = "IsStereo";
    static constexpr const char* cSelectedInputProperty = "SelectedInput";
    static constexpr const char* cIsAes3LockedProperty = "IsAes3Locked";
    static constexpr const char* cSettingsViewIdProperty = "SettingsViewId";
    static constexpr const char* cViewIdProperty = "ViewId";
    static constexpr const char* cDisplayOptionsProperty = "DisplayOptions";

    ~IChannelPairVm() override = default;

    virtual std::int32_t ChannelPairNumber() const = 0;
    virtual std::string Label_L() const = 0;  // "1" for pair 0
    virtual std::string Label_R() const = 0;  // "2"
    virtual std::string Label_LR() const = 0; // "1-2"
    virtual std::string ChannelNameI_L() const = 0;
    virtual std::string ChannelNameI_R() const = 0;
    virtual std::string ChannelNameO_L() const = 0;
    virtual std::string ChannelNameO_R() const = 0;
    virtual std::string ToolTip_L() const = 0;
    virtual std::string ToolTip_R() const = 0;
    virtual std::int32_t AnalogueInputMode_L() const = 0;
    virtual std::int32_t AnalogueInputMode_R() const = 0;
    // The user's choice: sent unless the channel has it; the shown mode follows the device.
    virtual void SetAnalogueInputMode_L(std::int32_t mode) = 0;
    virtual void SetAnalogueInputMode_R(std::int32_t mode) = 0;
    virtual std::int32_t GainIndex_L() const = 0;
    virtual std::int32_t GainIndex_R() const = 0;
    virtual std::shared_ptr<const Vt::Common::ValueFormatter> PotFormatter_L() const = 0;
    virtual std::shared_ptr<const Vt::Common::ValueFormatter> PotFormatter_R() const = 0;
    virtual std::int32_t InputChoice() const = 0;
    virtual void SetInputChoice(std::int32_t choice) = 0;
    virtual bool IsStereo() const = 0;
    virtual void SetIsStereo(bool isStereo) = 0;
    virtual MeterIndices GetMeterIndices() const = 0;
    virtual std::int32_t SelectedInput() const = 0;
    virtual bool IsAes3Locked() const = 0;
    virtual std::int32_t SettingsViewId() const = 0;
    virtual std::int32_t ViewId() const = 0;
    virtual TarnCommon::ViewModels::DisplayOptions DisplayOptions() const = 0;
    // Parameter a boxed i32: 0 closes the settings, 3 opens or closes them.
    virtual const Vt::Lib::Command& CmdNavigate() const = 0;
    virtual IFunctionVm& FunctionVm() const = 0;
    // side 0 left, 1 right; the shown gain follows the device.
    virtual void SendGainIndex(std::int32_t side, std::int32_t gainIndex) = 0;
};

} // namespace Devices::TarnD::ViewModels::Operation
