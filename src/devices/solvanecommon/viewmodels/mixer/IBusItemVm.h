#pragma once
// One entry of the bus selector: a mono bus, or a stereo pair numbered by its left bus. Its
// texts and pairing are read from the bus's info when asked.
#include "vt/device/types/BusType.h"
#include "vt/device/types/ChannelPairing.h"
#include "vt/lib/INotifyPropertyChanged.h"

#include <cstdint>
#include <string>

namespace Devices::SolvaneCommon::ViewModels::Mixer
{

class IBusItemVm : public virtual Vt::Lib::INotifyPropertyChanged
{
public:
    static constexpr const char* cChannelNameProperty = "ChannelName";
    static constexpr const char* cIsSelectedProperty = "IsSelected";

    virtual std::uint32_t BusNum() const = 0;
    virtual Vt::Device::Types::BusType BusType() const = 0;
    // Empty while the bus has no channel name.
    virtual std::string ChannelName() const = 0;
    virtual std::string TypeName() const = 0;
    virtual std::string Id() const = 0;
    virtual bool IsSelected() const = 0;
    virtual Vt::Device::Types::ChannelPairing Pairing() const = 0;

    int CompareTo(const IBusItemVm& other) const
    {
        return static_cast<int>(BusNum()) - static_cast<int>(other.BusNum());
    }
};

} // namespace Devices::SolvaneCommon::ViewModels::Mixer
