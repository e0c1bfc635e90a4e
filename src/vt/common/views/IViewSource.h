#pragma once
// Something that can be shown as a view: the host creates it with
// ViewFactory().CreateView(ViewDescriptor()).
#include "vt/common/viewmodels/ViewDescriptor.h"
#include "vt/common/views/IViewFactory.h"

namespace Vt::Common::Views
{

class IViewSource
{
public:
    virtual ~IViewSource() = default;
    virtual IViewFactory& ViewFactory() const = 0;
    virtual ViewModels::ViewDescriptor ViewDescriptor() const = 0;
};

} // namespace Vt::Common::Views
