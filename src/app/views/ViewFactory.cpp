/*
 * Turns a page type into a widget by handing the shell's services to the composer of that page.
 * The services are fetched from the view-model factory at each call and none is kept here, so both
 * references taken by the constructor must stay valid as long as the factory is used.
 */
#include "app/views/ViewFactory.h"

#include "app/views/LogViewer.h"
#include "app/views/MainFrame.h"
#include "vt/common/AppPageType.h"
#include "vt/devicescontrol/views/Composer.h"
#include "vt/groupcontrol/views/Composer.h"
#include "vt/updater/views/Composer.h"

namespace ToberController::Views
{

using Vt::Common::AppPageType;

ViewFactory::ViewFactory(ViewModels::IViewModelFactory& viewModelFactory,
                         Vt::Lib::AppSettings::ISetter& settingsSetter)
    : m_viewModelFactory(viewModelFactory), m_settingsSetter(settingsSetter)
{
}

MainFrame* ViewFactory::CreateMainFrame()
{
    // The frame keeps a reference to this factory for building its pages later. It is made without
    // a parent, so the caller has to place or delete it.
    return new MainFrame(m_viewModelFactory.MainFrameVm(), *this);
}

LogViewer* ViewFactory::CreateLogViewer()
{
    return new LogViewer(m_viewModelFactory.LogViewerVm());
}

// The view model argument is ignored; the pages are given the main frame's view model instead.
QWidget* ViewFactory::CreateView(std::int32_t viewType, Vt::Lib::INotifyPropertyChanged*)
{
    switch (static_cast<AppPageType>(viewType))
    {
    case AppPageType::Devices:
        return Vt::DevicesControl::Composer::CreateMainPage(
            m_viewModelFactory.ControllerFactory(), m_viewModelFactory.ProductManager(),
            m_viewModelFactory.DiscoveryVm(), m_viewModelFactory.MainFrameVm(), m_settingsSetter,
            m_viewModelFactory.Clock(), Vt::DevicesControl::Views::OtherPages{true, true});
    case AppPageType::GroupControl:
        return Vt::GroupControl::Composer::CreateMainPage(
            m_viewModelFactory.ControllerFactory(), m_viewModelFactory.ProductManager(),
            m_viewModelFactory.DiscoveryVm(), m_viewModelFactory.MainFrameVm(), m_viewModelFactory.Clock());
    case AppPageType::Maintenance:
        return Vt::Updater::Composer::CreateMainPage(
            m_viewModelFactory.ProductManager(), m_viewModelFactory.DiscoveryVm(),
            m_viewModelFactory.MainFrameVm(), m_viewModelFactory.ModuleContext(), m_viewModelFactory.Clock());
    // NumItems is no page. It and values outside the enumeration end in the null below, on which
    // MainFrame shows no page.
    case AppPageType::NumItems:
        break;
    }
    return nullptr;
}

} // namespace ToberController::Views
