#pragma once
// One Dante channel's row: the name the device reports. Raises "Name" when a report changes
// it; the user's edit (SetName) raises nothing, the text box already shows it.
#include "vt/lib/INotifyPropertyChanged.h"

#include <cstdint>
#include <string>

namespace Vt::Device::ViewModels::DanteChannels
{

class IChannelVm : public virtual Vt::Lib::INotifyPropertyChanged
{
public:
    // The name it raises, for the raising and the bindings alike.
    static constexpr const char* cNameProperty = "Name";

    ~IChannelVm() override = default;

    virtual std::string Name() const = 0;
    // The user's edit: a text other than the one shown is sent to the device. An empty text
    // asks the device for the channel's default name.
    virtual void SetName(std::string name) = 0;
    // The byte budget of a name in UTF-8 (31).
    virtual std::uint32_t MaxSizeBytes() const = 0;
};

} // namespace Vt::Device::ViewModels::DanteChannels
