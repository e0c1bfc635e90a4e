#pragma once
// The main meter's source picker: the channels of one direction and kind, the one the device
// meters selected. A pick asks the device to meter it; the selection follows only the device's
// main meter index, never the pick itself. UI thread only.
#include "devices/orvik/viewmodels/operation/IMeterPoint.h"
#include "vt/device/types/IoDirection.h"
#include "vt/device/types/IoKind.h"
#include "vt/lib/Event.h"
#include "vt/lib/IReadOnlyObservableCollection.h"

#include <memory>
#include <string>

namespace Devices::Orvik::ViewModels::Operation
{

class IMeterSelectorVm : public virtual Vt::Lib::INotifyPropertyChanged
{
public:
    static constexpr const char* cChannelNameProperty = "ChannelName";
    static constexpr const char* cIsStereoProperty = "IsStereo";
    static constexpr const char* cIoDirectionProperty = "IoDirection";
    static constexpr const char* cIoKindProperty = "IoKind";
    static constexpr const char* cSelectedPointProperty = "SelectedPoint";

    using PointPtr = std::shared_ptr<IMeterPoint>;

    ~IMeterSelectorVm() override = default;

    // Raised with the device's new main meter index.
    virtual const Vt::Lib::Event<std::int32_t>& OnIndexChanged() const = 0;
    // The selected point's name; empty while none is selected.
    virtual std::string ChannelName() const = 0;
    // The point the device meters is a stereo pair (its two meters side by side).
    virtual bool IsStereo() const = 0;
    virtual Vt::Device::Types::IoDirection IoDirection() const = 0;
    // The user's choice of list: the list is rebuilt with the metered point selected in it, if it
    // is there; nothing is sent.
    virtual void SetIoDirection(Vt::Device::Types::IoDirection direction) = 0;
    virtual Vt::Device::Types::IoKind IoKind() const = 0;
    virtual void SetIoKind(Vt::Device::Types::IoKind kind) = 0;
    virtual const Vt::Lib::IReadOnlyObservableCollection<PointPtr>& Points() const = 0;
    virtual PointPtr SelectedPoint() const = 0;
    // The user's pick: the device is asked to meter it (sent only when it is not metered already).
    // None does nothing.
    virtual void SetSelectedPoint(const PointPtr& point) = 0;
    // Aligns the list and the selection to the device's main meter index.
    virtual void Refresh() = 0;
};

} // namespace Devices::Orvik::ViewModels::Operation
