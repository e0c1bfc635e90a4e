#pragma once
// Which view to create for which view model: a view factory turns it into a widget. The view
// model is not owned (its owner outlives the views made for it) and may be null.
#include "vt/lib/INotifyPropertyChanged.h"

#include <cstdint>

namespace Vt::Common::ViewModels
{

struct ViewDescriptor
{
    std::int32_t viewType = 0;
    Vt::Lib::INotifyPropertyChanged* viewModel = nullptr;

    // The view model as the type the view expects, or null when it is another type.
    template <typename T> T* ViewModelAs() const { return dynamic_cast<T*>(viewModel); }

    bool operator==(const ViewDescriptor&) const = default;
};

} // namespace Vt::Common::ViewModels
