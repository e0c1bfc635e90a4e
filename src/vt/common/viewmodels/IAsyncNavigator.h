#pragma once
// Page navigation of the main window. The page being shown registers its closing work with
// SetOnNavigatingFrom (each time it is shown; a new registration replaces the old one).
// NavigateTo first runs and awaits that callback, once, then shows the page (even when it is
// the page already shown).
#include "vt/lib/Task.h"

#include <cstdint>
#include <functional>

namespace Vt::Common::ViewModels
{

using OnNavigatingFrom = std::function<Vt::Lib::Task<>()>;

class IAsyncNavigator
{
public:
    virtual ~IAsyncNavigator() = default;
    // where: a page number of AppPageType.
    virtual Vt::Lib::Task<> NavigateTo(std::int32_t where) = 0;
    virtual void SetOnNavigatingFrom(OnNavigatingFrom callback) = 0;
};

} // namespace Vt::Common::ViewModels
