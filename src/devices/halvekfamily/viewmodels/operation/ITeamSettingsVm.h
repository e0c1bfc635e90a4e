#pragma once
// The team mix panel of a Halvek station: one mix channel strip per input the model mixes into
// its Team bus, and the team mix meter. Reading the strips makes the Team bus current, so the
// strips read and write that bus.
#include "vt/common/viewmodels/ViewDescriptor.h"
#include "vt/lib/INotifyPropertyChanged.h"

#include <cstdint>
#include <vector>

namespace Devices::HalvekFamily::ViewModels::Operation
{

class ITeamSettingsVm : public virtual Vt::Lib::INotifyPropertyChanged
{
public:
    ~ITeamSettingsVm() override = default;

    // Makes the Team bus current, then gives the strips' descriptors (the same list every time).
    virtual const std::vector<Vt::Common::ViewModels::ViewDescriptor>& Channels() = 0;
    // The team mix's left level; the right is the next.
    virtual std::uint32_t MixMeterIndex() const = 0;
    virtual void OnViewLoaded() = 0;
    virtual void OnViewUnloaded() = 0;
};

} // namespace Devices::HalvekFamily::ViewModels::Operation
