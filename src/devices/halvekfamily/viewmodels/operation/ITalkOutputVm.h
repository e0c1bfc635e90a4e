#pragma once
// The talk output panel of a Halvek operation page: the two talk buttons (Me 0, Team 1),
// pressed and released remotely, and their LEDs as the device lights them. UI thread.
#include "vt/lib/INotifyPropertyChanged.h"

#include <cstdint>

namespace Devices::HalvekFamily::ViewModels::Operation
{

class ITalkOutputVm : public virtual Vt::Lib::INotifyPropertyChanged
{
public:
    // Raised for both LEDs at once.
    static constexpr const char* cIsLedLitProperty = "IsLedLit";

    ~ITalkOutputVm() override = default;

    virtual void OnViewLoaded() = 0;
    virtual void OnViewUnloaded() = 0;
    // Sends the button's press (true) or release (false); id is the button's number.
    virtual void OnButtonPress(std::int32_t id, bool pressed) = 0;
    virtual bool IsLedLit(std::int32_t id) const = 0;
};

} // namespace Devices::HalvekFamily::ViewModels::Operation
