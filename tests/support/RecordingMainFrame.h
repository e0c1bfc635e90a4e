#pragma once
// The main frame as a page sees it: of the page type given, without log pane; it keeps where it
// was sent, after the page's navigating-from handler has run.
#include "vt/common/viewmodels/IMainFrameVm.h"
#include "vt/lib/Notifier.h"

#include <cstdint>
#include <utility>
#include <vector>

namespace TestSupport
{

class RecordingMainFrame final : public Vt::Lib::Notifier, public Vt::Common::ViewModels::IMainFrameVm
{
public:
    explicit RecordingMainFrame(Vt::Common::AppPageType pageType) : m_pageType(pageType) {}

    Vt::Common::AppPageType MainPageType() const override { return m_pageType; }
    bool ShowLogPane() const override { return false; }
    void SetShowLogPane(bool) override {}
    Vt::Lib::Task<> NavigateTo(std::int32_t where) override
    {
        if (leaving)
            co_await leaving();
        targets.push_back(where);
    }
    void SetOnNavigatingFrom(Vt::Common::ViewModels::OnNavigatingFrom callback) override
    {
        leaving = std::move(callback);
    }

    Vt::Common::ViewModels::OnNavigatingFrom leaving;
    std::vector<std::int32_t> targets;

private:
    Vt::Common::AppPageType m_pageType;
};

} // namespace TestSupport
