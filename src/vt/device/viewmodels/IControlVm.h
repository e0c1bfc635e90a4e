#pragma once
// The view model behind one device's whole panel: identity, alive state, link, power and clock
// indicators, access and password, and the function page shown. Raises "Descriptor",
// "IsAlive", "Identify", "PsuState", "PoeState", "LinkState", "SampleRate", "IsAccessGranted"
// and "FunctionViewId".
#include "vt/device/viewmodels/IControlPanelVm.h"
#include "vt/device/viewmodels/IDeviceDescriptorVm.h"
#include "vt/lib/INotifyPropertyChanged.h"

#include <array>
#include <cstdint>
#include <string_view>

namespace Vt::Device::ViewModels
{

class IControlVm : public virtual Vt::Lib::INotifyPropertyChanged
{
public:
    // The names it raises, for the raising and the bindings alike.
    static constexpr const char* cDescriptorProperty = "Descriptor";
    static constexpr const char* cIsAliveProperty = "IsAlive";
    static constexpr const char* cIdentifyProperty = "Identify";
    static constexpr const char* cPsuStateProperty = "PsuState";
    static constexpr const char* cPoeStateProperty = "PoeState";
    static constexpr const char* cLinkStateProperty = "LinkState";
    static constexpr const char* cSampleRateProperty = "SampleRate";
    static constexpr const char* cIsAccessGrantedProperty = "IsAccessGranted";
    static constexpr const char* cFunctionViewIdProperty = "FunctionViewId";
    // Bound by the access box, raised by none: the box reads it when it loads.
    static constexpr const char* cDesiredExclusiveAccessProperty = "DesiredExclusiveAccess";

    ~IControlVm() override = default;

    virtual const IDeviceDescriptorVm& Descriptor() const = 0;
    virtual bool IsAlive() const = 0;
    virtual bool Identify() const = 0;
    // Index 0 and 1: the first and the second power supply or network port.
    virtual std::array<bool, 2> PsuState() const = 0;
    virtual std::array<bool, 2> PoeState() const = 0;
    virtual std::array<bool, 2> LinkState() const = 0;
    // Hertz.
    virtual std::int32_t SampleRate() const = 0;
    virtual bool SupportsPresets() const = 0;
    virtual bool DesiredExclusiveAccess() const = 0;
    // Stored in the device's settings and used by the device from the next packet on.
    virtual void SetDesiredExclusiveAccess(bool exclusive) = 0;
    // The password this controller talks to the device with (stored in the settings).
    virtual void SetPassword(std::string_view password) = 0;
    virtual bool IsAccessGranted() const = 0;
    // The function page to show: a ViewType or a module's id. Answers ViewType::None, and shows
    // the reason in the overlay, while the device's firmware or protocol is incompatible.
    virtual std::int32_t FunctionViewId() = 0;
    virtual void SetFunctionViewId(std::int32_t viewId) = 0;
    virtual IControlPanelVm& Navigator() = 0;
    // Starts the device (the panel was shown).
    virtual void StartDevice() = 0;
    // Asks the device list to close this device.
    virtual void CloseDevice() = 0;
    // Gives the device a new password (and stores it in the settings).
    virtual void SendNewPassword(std::string_view password) = 0;
};

} // namespace Vt::Device::ViewModels
