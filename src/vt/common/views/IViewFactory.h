#pragma once
// Turns a view descriptor into a widget. Declared here without Qt so that core objects can hold
// and hand on factories; only the Qt layer implements them and uses the widgets. A factory
// that does not know a view type hands it to its base factory; the last one returns null.
#include "vt/common/viewmodels/ViewDescriptor.h"

#include <cstdint>

class QWidget;

namespace Vt::Common::Views
{

class IViewFactory
{
public:
    virtual ~IViewFactory() = default;
    virtual QWidget* CreateView(std::int32_t viewType,
                                Vt::Lib::INotifyPropertyChanged* viewModel = nullptr) = 0;
    virtual QWidget* CreateView(const ViewModels::ViewDescriptor& descriptor) = 0;
};

// Base of the view factories: the descriptor form calls the other with its two fields.
class ViewFactory : public IViewFactory
{
public:
    QWidget* CreateView(std::int32_t viewType,
                        Vt::Lib::INotifyPropertyChanged* viewModel = nullptr) override = 0;
    QWidget* CreateView(const ViewModels::ViewDescriptor& descriptor) final
    {
        return CreateView(descriptor.viewType, descriptor.viewModel);
    }

protected:
    ViewFactory() = default;
};

} // namespace Vt::Common::Views
