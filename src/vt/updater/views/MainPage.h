#pragma once
// The maintenance page: a button back to the devices page (usable only while nothing is
// connected), the page's state, why the firmware source was not read (with a button that reads
// it again), the device list or the chosen devices' panels, the command
// button and the cancel button (shown while the devices are connected and not yet started).
// While the page is shown its one-second timer refreshes the page's view model; leaving the
// page stops the timer and discovery (the main frame awaits Stop first).
#include "platform/UiTimer.h"
#include "vt/common/viewmodels/IAsyncNavigator.h"
#include "vt/common/views/IViewFactory.h"
#include "vt/controls/Bindings.h"
#include "vt/devicescontrol/PageClock.h"
#include "vt/updater/viewmodels/IUpdaterVm.h"

#include <QWidget>

#include <memory>

class QLabel;
class QPushButton;
class QVBoxLayout;

namespace Vt::Updater::Views
{

class MainPage : public QWidget
{
public:
    static constexpr std::uint32_t cRefreshIntervalMs = 1000;

    // keepAlive holds what the page's view models and factories live in; the page releases it
    // after its views.
    MainPage(ViewModels::IUpdaterVm& viewModel, Vt::Common::ViewModels::IAsyncNavigator& navigator,
             Vt::Common::Views::IViewFactory& viewFactory, const Vt::DevicesControl::PageClock& clock,
             std::shared_ptr<void> keepAlive = {}, QWidget* parent = nullptr);
    ~MainPage() override;

    // The leaving callback: stops the timer and deactivates the view model, once; done at once.
    Vt::Lib::Task<> Stop();
    void Start();
    bool IsRunning() const { return m_isRunning; }

    QPushButton* BackButton() const { return m_buttonPanel; }
    QPushButton* CommandButton() const { return m_commandButton; }
    QPushButton* CancelButton() const { return m_cancelButton; }
    QLabel* StateText() const { return m_stateText; }
    QLabel* SourceText() const { return m_sourceText; }
    QPushButton* RetryButton() const { return m_retryButton; }
    // The device list or the chosen devices' panels.
    QWidget* Content() const { return m_content; }

protected:
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    void OnTimer();
    void ShowContent();
    void ButtonPanel_Click();
    void ShowStateText();

    ViewModels::IUpdaterVm& m_viewModel;
    Vt::Common::ViewModels::IAsyncNavigator& m_navigator;
    Vt::Common::Views::IViewFactory& m_viewFactory;
    std::shared_ptr<void> m_keepAlive;
    std::function<std::uint32_t()> m_tickSource;
    std::unique_ptr<Platform::UiTimer> m_refreshTimer;
    bool m_isRunning = false;

    QPushButton* m_buttonPanel;
    QLabel* m_stateText;
    QWidget* m_sourceRow;
    QLabel* m_sourceText;
    QPushButton* m_retryButton;
    QWidget* m_contentHost;
    QVBoxLayout* m_contentLayout;
    QWidget* m_content = nullptr;
    QPushButton* m_commandButton;
    QPushButton* m_cancelButton;
    Vt::Lib::Subscription m_canExecute;
    // The page that registered the leaving callback may be gone when it is called.
    std::shared_ptr<MainPage*> m_self;
    Vt::Controls::Bindings m_bindings{*this};
};

} // namespace Vt::Updater::Views
