#pragma once
// One source of the main meter in the meter selector: a mono channel, or a stereo pair shown once
// at its first channel, of one direction. Its texts and pairing are read from the channel's info.
#include "vt/device/types/ChannelPairing.h"
#include "vt/device/types/ChannelType.h"
#include "vt/device/types/IoDirection.h"
#include "vt/lib/INotifyPropertyChanged.h"

#include <cstdint>
#include <string>

namespace Devices::Orvik::ViewModels::Operation
{

class IMeterPoint : public virtual Vt::Lib::INotifyPropertyChanged
{
public:
    static constexpr const char* cIsSelectedProperty = "IsSelected";

    ~IMeterPoint() override = default;

    // The channel's index in its direction's list (inputs 0 to 47, outputs 0 to 45).
    virtual std::int32_t ChannelNum() const = 0;
    virtual Vt::Device::Types::ChannelType ChannelType() const = 0;
    virtual Vt::Device::Types::IoDirection Direction() const = 0;
    // The channel's name, or its type, direction and id ("Dante In 5") while it has none.
    virtual std::string ChannelName() const = 0;
    virtual std::int32_t MeterIndex() const = 0;
    virtual Vt::Device::Types::ChannelPairing Pairing() const = 0;
    // The device meters this point.
    virtual bool IsSelected() const = 0;

    int CompareTo(const IMeterPoint& other) const { return ChannelNum() - other.ChannelNum(); }
};

} // namespace Devices::Orvik::ViewModels::Operation
