#pragma once
// A page's list of things to show (the open device panels of the devices page).
#include "vt/common/views/IViewSource.h"
#include "vt/lib/IReadOnlyObservableCollection.h"

#include <memory>

namespace Vt::Common::ViewModels
{

class IViewSourcesVm
{
public:
    virtual ~IViewSourcesVm() = default;
    virtual const Vt::Lib::IReadOnlyObservableCollection<std::shared_ptr<Views::IViewSource>>&
    ViewSources() const = 0;
};

} // namespace Vt::Common::ViewModels
