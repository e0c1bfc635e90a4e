/*
 * Holds the shown page and the log pane's state, and changes pages in a fixed order: await the
 * leaving callback, set the page type, notify.
 */
#include "app/core/viewmodels/impl/MainFrameVm.h"

#include <utility>

namespace ToberController::ViewModels::Impl
{

using Vt::Common::AppPageType;

MainFrameVm::MainFrameVm(AppPageType mainPageType, bool showLogPane)
    : m_mainPageType(mainPageType), m_showLogPane(showLogPane)
{
}

void MainFrameVm::SetShowLogPane(bool show)
{
    SetAndNotify(m_showLogPane, show, cShowLogPaneProperty);
}

Vt::Lib::Task<> MainFrameVm::NavigateTo(std::int32_t where)
{
    // The local pointer keeps the callback alive during the await, even if the member is replaced
    // meanwhile.
    if (auto leaving = m_onNavigatingFrom)
    {
        if (*leaving)
            co_await (*leaving)();
        if (m_onNavigatingFrom == leaving)
            m_onNavigatingFrom.reset();
    }
    // Raised also when the page type stays: the old page has stopped and must be built anew.
    m_mainPageType = static_cast<AppPageType>(where);
    NotifyChanged(cMainPageTypeProperty);
}

void MainFrameVm::SetOnNavigatingFrom(Vt::Common::ViewModels::OnNavigatingFrom callback)
{
    // Each registration makes a new object, so registering the same function again counts as a new
    // callback.
    if (callback)
        m_onNavigatingFrom = std::make_shared<Vt::Common::ViewModels::OnNavigatingFrom>(std::move(callback));
    else
        m_onNavigatingFrom.reset();
}

} // namespace ToberController::ViewModels::Impl
