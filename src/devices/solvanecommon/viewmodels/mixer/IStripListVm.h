#pragma once
// The input strips displayed for the current bus, in input order, and the bus's caption.
#include "devices/solvanecommon/viewmodels/mixer/IBasicStripVm.h"
#include "vt/lib/IReadOnlyObservableCollection.h"

namespace Devices::SolvaneCommon::ViewModels::Mixer
{

class IStripListVm : public virtual Vt::Lib::INotifyPropertyChanged
{
public:
    static constexpr const char* cCaptionProperty = "Caption";

    virtual const Vt::Lib::IReadOnlyObservableCollection<IBasicStripVm*>& Strips() const = 0;
    virtual const std::string& Caption() const = 0;
};

} // namespace Devices::SolvaneCommon::ViewModels::Mixer
