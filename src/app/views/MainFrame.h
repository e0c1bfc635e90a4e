#pragma once
// The window's one content for the whole run: the title bar, the page of the view model's page
// type, and the log pane under it (a splitter handle of 3 pixels and a 60-pixel log view when
// open; the user can drag the handle). The page is built when the frame is first shown and
// again on every navigation; the old page is dropped, not cached.
#include "app/views/LogViewer.h"
#include "vt/common/viewmodels/IMainFrameVm.h"
#include "vt/lib/Event.h"

#include <QPointer>
#include <QWidget>

class QSplitter;

namespace ToberController::Views
{

class AppTitleBar;
class ViewFactory;

class MainFrame : public QWidget
{
public:
    static constexpr int cSplitterHeight = 3;
    static constexpr int cLogPaneHeight = 60;

    MainFrame(Vt::Common::ViewModels::IMainFrameVm& viewModel, ViewFactory& viewFactory,
              QWidget* parent = nullptr);
    ~MainFrame() override;

    // Follows the view model and builds the page; the first show does it, later calls nothing.
    void Load();
    bool IsLoaded() const { return m_loaded; }

    QWidget* Page() const { return m_view; }
    LogViewer* LogPane() const { return m_logViewer; }
    AppTitleBar* TitleBar() const { return m_titleBar; }
    // The splitter holding the page and, when open, the log pane.
    QSplitter* Grid() const { return m_grid; }

protected:
    void showEvent(QShowEvent* event) override;

private:
    void SetView();
    void OnPropertyChanged(std::string_view name);
    void ShowLogPane(bool show);

    Vt::Common::ViewModels::IMainFrameVm& m_viewModel;
    ViewFactory& m_viewFactory;
    AppTitleBar* m_titleBar;
    QSplitter* m_grid;
    QPointer<QWidget> m_view;
    QPointer<LogViewer> m_logViewer;
    bool m_loaded = false;
    Vt::Lib::Subscription m_changes;
};

} // namespace ToberController::Views
