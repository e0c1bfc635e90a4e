#pragma once
// The devices page: the open device panels in the main area and a side pane with the device
// list or the settings. While the page is shown, discovery runs and the 100 ms main loop
// updates the panels and polls about once a second. Leaving the page (the main frame awaits
// Stop first) stops the loop and discovery and closes every open device. The side pane's view
// is built once the page has first been painted (or earlier, when the pane opens or the view
// is asked for), so the window shows without waiting for the device list.
#include "vt/common/viewmodels/IAsyncNavigator.h"
#include "vt/common/views/IViewFactory.h"
#include "vt/devicescontrol/MainLoop.h"
#include "vt/devicescontrol/PageClock.h"
#include "vt/devicescontrol/viewmodels/IMainPageVm.h"
#include "vt/lib/Event.h"

#include <QWidget>

#include <memory>

class QBoxLayout;
class QLabel;
class QTimer;
class QToolButton;

namespace Vt::DevicesControl::Views
{

class SplitView;

class MainPage : public QWidget
{
public:
    // Shown on the pin button: the pane is pinned beside the panels, or opens over them.
    static const QString cPinnedGlyph;
    static const QString cUnpinnedGlyph;

    // keepAlive holds what the page's view models and factories live in; the page releases it
    // after its views. showGroupControl: whether the group control page can be opened.
    MainPage(ViewModels::IMainPageVm& viewModel, Vt::Common::ViewModels::IAsyncNavigator& navigator,
             Vt::Common::Views::IViewFactory& viewFactory, const PageClock& clock, bool showGroupControl,
             std::shared_ptr<void> keepAlive = {}, QWidget* parent = nullptr);
    ~MainPage() override;

    // The leaving callback: stops the loop, then stops discovery and closes every device.
    Vt::Lib::Task<> Stop();
    bool IsRunning() const { return m_isRunning; }

    void PinPane(bool pinned);
    static bool IsPanePinned() { return s_isPanePinned; }

    SplitView& Split() const { return *m_splitView; }
    QToolButton* PinButton() const { return m_buttonPin; }
    QToolButton* PanelButton() const { return m_buttonPanel; }
    QToolButton* SettingsButton() const { return m_buttonSettings; }
    QToolButton* GroupControlButton() const { return m_buttonGroupControl; }
    QLabel* SettingsCaption() const { return m_settingsCaption; }
    // Builds the view first if the page has not been painted yet.
    QWidget* PaneView();
    MainLoop& Loop() { return m_loop; }

    // Called on the first show and on a hide that is not the window's own (minimising keeps
    // the page running).
    void Load();
    void Unload();

protected:
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // Stops without a caller that waits.
    void StopDetached();
    void OnTimerUpdate();
    void OnPropertyChanged(std::string_view name);
    void BuildPaneView();
    void BuildPendingPaneView();
    void UpdateVisibility();
    void GroupControl_Click();

    ViewModels::IMainPageVm& m_viewModel;
    Vt::Common::ViewModels::IAsyncNavigator& m_navigator;
    Vt::Common::Views::IViewFactory& m_viewFactory;
    std::shared_ptr<void> m_keepAlive;
    MainLoop m_loop;
    bool m_isRunning = false;
    bool m_isLoaded = false;
    bool m_showGroupControl;

    SplitView* m_splitView;
    QWidget* m_pane;
    QBoxLayout* m_header;
    QToolButton* m_buttonPanel;
    QToolButton* m_buttonSettings;
    QToolButton* m_buttonGroupControl;
    QToolButton* m_buttonPin;
    QLabel* m_settingsCaption;
    QWidget* m_paneHost;
    QWidget* m_paneView = nullptr;
    bool m_paneViewPending = true;
    QTimer* m_paneViewTimer = nullptr;

    // The page that registered the leaving callback may be gone when it is called.
    std::shared_ptr<MainPage*> m_self;
    Vt::Lib::Subscription m_changes;

    static bool s_isPanePinned;
};

} // namespace Vt::DevicesControl::Views
