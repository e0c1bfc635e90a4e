#pragma once
// The main frame's view model: which page the frame shows and whether the log pane is open.
// Navigating first awaits the leaving page's stop callback, so a page can close its devices
// and stop its timers before the next page is built.
#include "vt/common/AppPageType.h"
#include "vt/common/viewmodels/IMainFrameVm.h"
#include "vt/lib/Notifier.h"

#include <cstdint>
#include <memory>

namespace ToberController::ViewModels::Impl
{

class MainFrameVm final : public Vt::Lib::Notifier, public Vt::Common::ViewModels::IMainFrameVm
{
public:
    explicit MainFrameVm(Vt::Common::AppPageType mainPageType = Vt::Common::AppPageType::Devices,
                         bool showLogPane = false);

    Vt::Common::AppPageType MainPageType() const override { return m_mainPageType; }
    bool ShowLogPane() const override { return m_showLogPane; }
    void SetShowLogPane(bool show) override;

    // A failure of the leaving callback reaches the caller; the page stays as it is and the
    // callback stays registered.
    Vt::Lib::Task<> NavigateTo(std::int32_t where) override;
    void SetOnNavigatingFrom(Vt::Common::ViewModels::OnNavigatingFrom callback) override;

    bool HasOnNavigatingFrom() const { return m_onNavigatingFrom != nullptr; }

private:
    Vt::Common::AppPageType m_mainPageType;
    bool m_showLogPane;
    // Shared, so that a navigation forgets only the callback it awaited, not one a new page
    // registered meanwhile.
    std::shared_ptr<Vt::Common::ViewModels::OnNavigatingFrom> m_onNavigatingFrom;
};

} // namespace ToberController::ViewModels::Impl
