#pragma once
// One mix channel strip: a mixer input's volume and pan on the matrix state's current bus,
// with the input's name, meter and pairing. The mix panels make one per listed input and hand
// it to the view factory as the view model of a MixChannel view. UI thread.
#include "vt/device/types/ChannelPairing.h"
#include "vt/lib/INotifyPropertyChanged.h"

#include <cstdint>
#include <string>

namespace Devices::HalvekFamily::ViewModels::Operation
{

class IMixChannelVm : public virtual Vt::Lib::INotifyPropertyChanged
{
public:
    static constexpr const char* cVolumeProperty = "Volume";
    static constexpr const char* cPanProperty = "Pan";

    ~IMixChannelVm() override = default;

    virtual std::string Label() const = 0;
    virtual Vt::Device::Types::ChannelPairing Pairing() const = 0;
    // The (left) level of the input in the device's meters.
    virtual std::uint32_t MeterIndex() const = 0;
    // 0 to 100.
    virtual std::int32_t Volume() const = 0;
    // -6 to 6.
    virtual std::int32_t Pan() const = 0;
    virtual void OnViewLoaded() = 0;
    virtual void OnViewUnloaded() = 0;
    // The user's turn of the pot and move of the slider; the control id is ignored.
    virtual void OnVolumeChanged(std::int32_t controlId, std::int32_t volume) = 0;
    virtual void OnPanChanged(std::int32_t controlId, std::int32_t pan) = 0;
};

} // namespace Devices::HalvekFamily::ViewModels::Operation
