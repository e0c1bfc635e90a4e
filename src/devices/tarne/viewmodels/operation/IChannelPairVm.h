#pragma once
// One stereo pair of the TarnE's operation page (channels 2p and 2p + 1): its input choice (a
// choice made here is sent), the input the device selected, its AES3 receiver's lock and rate,
// the transmitter's lock, and the settings panel it shows. Raises a change with each property's
// name.
#include "vt/device/types/InputChoice.h"
#include "vt/device/types/SelectedInput.h"
#include "vt/device/types/Srate.h"
#include "vt/lib/Command.h"
#include "vt/lib/INotifyPropertyChanged.h"

#include <array>
#include <cstdint>
#include <memory>

namespace Devices::TarnE::ViewModels::Operation
{

class IFunctionVm;
class IChannelVm;

class IChannelPairVm : public virtual Vt::Lib::INotifyPropertyChanged
{
public:
    static constexpr const char* cSettingsViewIdProperty = "SettingsViewId";
    static constexpr const char* cInputChoiceProperty = "InputChoice";
    static constexpr const char* cSelectedInputProperty = "SelectedInput";
    static constexpr const char* cAes3InSampleRateProperty = "Aes3InSampleRate";
    static constexpr const char* cIsAes3InLockedProperty = "IsAes3InLocked";
    static constexpr const char* cIsAes3OutLockedProperty = "IsAes3OutLocked";

    ~IChannelPairVm() override = default;

    virtual IFunctionVm& FunctionVm() const = 0;
    virtual std::int32_t ChannelPairNumber() const = 0;
    virtual const std::array<std::shared_ptr<IChannelVm>, 2>& ChannelVms() const = 0;
    // 4 (Settings) while the pair's settings panel is open, else 0.
    virtual std::int32_t SettingsViewId() const = 0;
    virtual Vt::Device::Types::InputChoice InputChoice() const = 0;
    // The user's choice: sent when it differs from the one shown.
    virtual void SetInputChoice(Vt::Device::Types::InputChoice choice) = 0;
    virtual Vt::Device::Types::SelectedInput SelectedInput() const = 0;
    virtual Vt::Device::Types::Srate Aes3InSampleRate() const = 0;
    virtual bool IsAes3InLocked() const = 0;
    virtual bool IsAes3OutLocked() const = 0;
    // Parameter a boxed i32 (NavigateTo): 0 closes the settings, 3 opens or closes them.
    virtual const Vt::Lib::Command& CmdNavigate() const = 0;
};

} // namespace Devices::TarnE::ViewModels::Operation
