#pragma once
// The buses to choose from (one entry per mono bus or stereo pair, ascending) and the current
// one.
#include "devices/solvanecommon/viewmodels/mixer/IBusItemVm.h"
#include "vt/lib/IReadOnlyObservableCollection.h"

#include <memory>

namespace Devices::SolvaneCommon::ViewModels::Mixer
{

class IBusSelectorVm : public virtual Vt::Lib::INotifyPropertyChanged
{
public:
    static constexpr const char* cSelectedBusProperty = "SelectedBus";

    virtual const Vt::Lib::IReadOnlyObservableCollection<std::shared_ptr<IBusItemVm>>& Buses() const = 0;
    virtual std::shared_ptr<IBusItemVm> SelectedBus() const = 0;
    // The user's choice (an entry of Buses, or none).
    virtual void SetSelectedBus(std::shared_ptr<IBusItemVm> bus) = 0;
    // The entry of that bus number; none when it has no entry (the right bus of a pair).
    virtual void SelectBus(std::uint32_t busNum) = 0;
};

} // namespace Devices::SolvaneCommon::ViewModels::Mixer
