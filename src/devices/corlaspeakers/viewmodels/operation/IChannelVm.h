#pragma once
// A strip that is a mix the speaker can play (the three mixes; the inputs are mixes too): whether
// it is the selected mix and whether the speaker's own buttons may select it.
#include "devices/corlaspeakers/viewmodels/operation/IStripVm.h"

namespace Devices::CorlaSpeakers::ViewModels::Operation
{

class IChannelVm : public virtual IStripVm
{
public:
    static constexpr const char* cIsSelectedProperty = "IsSelected";
    static constexpr const char* cIsEnabledProperty = "IsEnabled";

    ~IChannelVm() override = default;

    virtual bool IsSelected() const = 0;
    // From the strip's selection button: selecting sends the selection (when it changed);
    // deselecting sends nothing. Raises nothing itself: the selection's code does.
    virtual void SetIsSelected(bool selected) = 0;
    virtual bool IsEnabled() const = 0;
    // Stores, raises "IsEnabled" and sends the mix enable when it changed.
    virtual void SetIsEnabled(bool enabled) = 0;
};

} // namespace Devices::CorlaSpeakers::ViewModels::Operation
