/*
 * Makes the page and the views inside it from a view type. Their view models come from the view
 * model factory, except for a device's panel, whose view model the caller passes. The views are
 * made without a parent, so the caller must place or delete them.
 */
#include "vt/updater/views/ViewFactory.h"

#include "vt/updater/viewmodels/ViewType.h"
#include "vt/updater/views/Device.h"
#include "vt/updater/views/DeviceSelector.h"
#include "vt/updater/views/MainPage.h"
#include "vt/updater/views/SelectedDevices.h"

namespace Vt::Updater::Views
{

using ViewModels::ViewType;

ViewFactory::ViewFactory(ViewModels::IViewModelFactory& viewModelFactory,
                         Vt::Common::ViewModels::IAsyncNavigator& navigator,
                         Vt::DevicesControl::PageClock clock, std::shared_ptr<void> keepAlive)
    : m_keepAlive(std::move(keepAlive)), m_viewModelFactory(viewModelFactory), m_navigator(navigator),
      m_clock(std::move(clock))
{
}

QWidget* ViewFactory::CreateView(std::int32_t viewType, Vt::Lib::INotifyPropertyChanged* viewModel)
{
    switch (static_cast<ViewType>(viewType))
    {
    case ViewType::DeviceSelector:
        return new DeviceSelector(m_viewModelFactory.UpdaterVm());
    case ViewType::SelectedDevices:
        return new SelectedDevices(m_viewModelFactory.DeviceManagerVm().ViewDescriptors(), *this);
    case ViewType::Device:
        if (auto* deviceVm = dynamic_cast<ViewModels::IDeviceVm*>(viewModel))
            return new Device(*deviceVm);
        return nullptr;
    case ViewType::MainPage:
        // shared_from_this needs a shared pointer that already owns the factory. The page keeps
        // the result, so the factory and what it holds last until the page has deleted its views.
        return new MainPage(m_viewModelFactory.UpdaterVm(), m_navigator, *this, m_clock, shared_from_this());
    }
    return nullptr;
}

} // namespace Vt::Updater::Views
