#pragma once
// The group control page: the device list in a pane beside the master area, split by a handle
// the user drags, and a button back to the devices page. While the page is shown discovery runs
// and the 100 ms loop updates the master's panel and polls about once a second (discovery, the
// master, every slave). Leaving the page (the main frame awaits Stop first) stops the loop and
// discovery and closes the master and every slave.
#include "vt/common/viewmodels/IAsyncNavigator.h"
#include "vt/common/views/IViewFactory.h"
#include "vt/devicescontrol/MainLoop.h"
#include "vt/devicescontrol/PageClock.h"
#include "vt/groupcontrol/viewmodels/IMainPageVm.h"

#include <QWidget>

#include <memory>

class QPushButton;
class QSplitter;

namespace Vt::GroupControl::Views
{

class MainPage : public QWidget
{
public:
    // keepAlive holds what the page's view models and factories live in; the page releases it
    // after its views.
    MainPage(ViewModels::IMainPageVm& viewModel, Vt::Common::ViewModels::IAsyncNavigator& navigator,
             Vt::Common::Views::IViewFactory& viewFactory, const Vt::DevicesControl::PageClock& clock,
             std::shared_ptr<void> keepAlive = {}, QWidget* parent = nullptr);
    ~MainPage() override;

    // The leaving callback: stops the loop and discovery and closes every device; done at once.
    Vt::Lib::Task<> Stop();
    bool IsRunning() const { return m_isRunning; }

    QPushButton* DevicesButton() const { return m_buttonPanel; }
    QSplitter* Splitter() const { return m_splitter; }
    // The device list and the master area.
    QWidget* PaneView() const { return m_paneView; }
    QWidget* MasterView() const { return m_masterView; }
    Vt::DevicesControl::MainLoop& Loop() { return m_loop; }

    // Called on the first show and on a hide that is not the window's own (minimising keeps
    // the page and its devices running).
    void Load();
    void Unload();

protected:
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    void OnTimerUpdate();
    void ButtonPanel_Click();

    ViewModels::IMainPageVm& m_viewModel;
    Vt::Common::ViewModels::IAsyncNavigator& m_navigator;
    std::shared_ptr<void> m_keepAlive;
    Vt::DevicesControl::MainLoop m_loop;
    bool m_isRunning = false;
    bool m_isLoaded = false;

    QPushButton* m_buttonPanel;
    QSplitter* m_splitter;
    QWidget* m_paneView;
    QWidget* m_masterView;
    // The page that registered the leaving callback may be gone when it is called.
    std::shared_ptr<MainPage*> m_self;
};

} // namespace Vt::GroupControl::Views
