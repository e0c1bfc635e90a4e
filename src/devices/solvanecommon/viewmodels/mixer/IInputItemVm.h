#pragma once
// One entry of the input selector: a mono input, or a stereo pair numbered by its left input.
// A selected entry's strip is displayed. Its texts and pairing are read from the input's info.
#include "vt/device/types/ChannelPairing.h"
#include "vt/device/types/InputType.h"
#include "vt/lib/INotifyPropertyChanged.h"

#include <cstdint>
#include <string>

namespace Devices::SolvaneCommon::ViewModels::Mixer
{

class IInputItemVm : public virtual Vt::Lib::INotifyPropertyChanged
{
public:
    static constexpr const char* cChannelNameProperty = "ChannelName";
    static constexpr const char* cIsSelectedProperty = "IsSelected";

    virtual std::uint32_t Index() const = 0;
    virtual Vt::Device::Types::InputType Type() const = 0;
    // Empty while the input has no channel name.
    virtual std::string ChannelName() const = 0;
    virtual std::string TypeName() const = 0;
    virtual std::string Id() const = 0;
    virtual bool IsSelected() const = 0;
    virtual Vt::Device::Types::ChannelPairing Pairing() const = 0;

    int CompareTo(const IInputItemVm& other) const
    {
        return static_cast<int>(Index()) - static_cast<int>(other.Index());
    }
};

} // namespace Devices::SolvaneCommon::ViewModels::Mixer
