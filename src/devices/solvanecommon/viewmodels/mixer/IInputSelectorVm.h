#pragma once
// The inputs (one entry per mono input or stereo pair, ascending), each selected or not; a
// selected entry's strip is displayed.
#include "devices/solvanecommon/viewmodels/mixer/IInputItemVm.h"
#include "vt/lib/Event.h"
#include "vt/lib/IReadOnlyObservableCollection.h"

#include <memory>

namespace Devices::SolvaneCommon::ViewModels::Mixer
{

class IInputSelectorVm : public virtual Vt::Lib::INotifyPropertyChanged
{
public:
    virtual const Vt::Lib::IReadOnlyObservableCollection<std::shared_ptr<IInputItemVm>>& Inputs() const = 0;
    // After every Select or Deselect of an entry, changed or not, and after a pairing change
    // moved a selection.
    virtual const Vt::Lib::Event<std::shared_ptr<IInputItemVm>>& OnSelectedChanged() const = 0;
    virtual void Select(std::uint32_t index) = 0;
    virtual void Deselect(std::uint32_t index) = 0;
};

} // namespace Devices::SolvaneCommon::ViewModels::Mixer
