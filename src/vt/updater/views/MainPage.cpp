/*
 * Builds the maintenance page and keeps it in step with its view model. Bindings turn the view
 * model's state, problem text and view descriptor into captions, visible rows and the content
 * view, and the buttons send commands back to it. Start and Stop switch the view model and the
 * refresh timer on and off together, guarded by m_isRunning; showing the page starts it, and
 * hiding, leaving or destroying it stops it. The order of destruction matters, because the views
 * may use what m_keepAlive holds.
 */
#include "vt/updater/views/MainPage.h"

#include "platform/UnhandledException.h"
#include "vt/common/AppPageType.h"
#include "vt/controls/Theme.h"
#include "vt/updater/views/Presentation.h"

#include <QHBoxLayout>
#include <QHideEvent>
#include <QLabel>
#include <QPushButton>
#include <QShowEvent>
#include <QVBoxLayout>

namespace Vt::Updater::Views
{

using ViewModels::IUpdaterVm;
using ViewModels::UpdaterState;

MainPage::MainPage(IUpdaterVm& viewModel, Vt::Common::ViewModels::IAsyncNavigator& navigator,
                   Vt::Common::Views::IViewFactory& viewFactory, const Vt::DevicesControl::PageClock& clock,
                   std::shared_ptr<void> keepAlive, QWidget* parent)
    : QWidget(parent), m_viewModel(viewModel), m_navigator(navigator), m_viewFactory(viewFactory),
      m_keepAlive(std::move(keepAlive)), m_tickSource(clock.tickSource),
      m_refreshTimer(clock.timers->CreateTimer()), m_self(std::make_shared<MainPage*>(this))
{
    setObjectName(QStringLiteral("MaintenancePage"));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);

    auto* header = new QWidget(this);
    header->setObjectName(QStringLiteral("header"));
    header->setAutoFillBackground(true);
    QPalette headerPalette = header->palette();
    headerPalette.setBrush(QPalette::Window,
                           Vt::Controls::Theme::Application().Brush(QStringLiteral("brushPanelHeader")));
    header->setPalette(headerPalette);
    auto* headerLayout = new QHBoxLayout(header);
    headerLayout->setContentsMargins(6, 4, 6, 4);
    m_buttonPanel = new QPushButton(QStringLiteral("\u2190 Devices"), header);
    m_buttonPanel->setObjectName(QStringLiteral("buttonPanel"));
    m_buttonPanel->setToolTip(QStringLiteral("Back to the devices page"));
    headerLayout->addWidget(m_buttonPanel);
    auto* title = new QLabel(QStringLiteral("Firmware update"), header);
    title->setObjectName(QStringLiteral("title"));
    QFont titleFont = title->font();
    titleFont.setBold(true);
    title->setFont(titleFont);
    headerLayout->addSpacing(8);
    headerLayout->addWidget(title);
    headerLayout->addStretch(1);
    layout->addWidget(header);

    auto* body = new QWidget(this);
    body->setObjectName(QStringLiteral("body"));
    body->setAutoFillBackground(true);
    QPalette bodyPalette = body->palette();
    bodyPalette.setBrush(QPalette::Window,
                         Vt::Controls::Theme::Application().Brush(QStringLiteral("brushPanel")));
    body->setPalette(bodyPalette);
    auto* bodyLayout = new QVBoxLayout(body);
    bodyLayout->setContentsMargins(10, 8, 10, 10);
    bodyLayout->setSpacing(8);
    m_stateText = new QLabel(body);
    m_stateText->setObjectName(QStringLiteral("stateText"));
    m_stateText->setWordWrap(true);
    bodyLayout->addWidget(m_stateText);
    m_sourceRow = new QWidget(body);
    m_sourceRow->setObjectName(QStringLiteral("sourceRow"));
    auto* sourceLayout = new QHBoxLayout(m_sourceRow);
    sourceLayout->setContentsMargins(0, 0, 0, 0);
    m_sourceText = new QLabel(m_sourceRow);
    m_sourceText->setObjectName(QStringLiteral("sourceText"));
    m_sourceText->setWordWrap(true);
    m_sourceText->setTextInteractionFlags(Qt::TextSelectableByMouse);
    m_retryButton = new QPushButton(QStringLiteral("Try again"), m_sourceRow);
    m_retryButton->setObjectName(QStringLiteral("buttonRetry"));
    m_retryButton->setToolTip(QStringLiteral("Read the firmware source again now"));
    sourceLayout->addWidget(m_sourceText, 1);
    sourceLayout->addWidget(m_retryButton, 0, Qt::AlignTop);
    bodyLayout->addWidget(m_sourceRow);
    m_contentHost = new QWidget(body);
    m_contentHost->setObjectName(QStringLiteral("contentHost"));
    m_contentLayout = new QVBoxLayout(m_contentHost);
    m_contentLayout->setContentsMargins(0, 0, 0, 0);
    bodyLayout->addWidget(m_contentHost, 1);
    auto* buttons = new QHBoxLayout();
    buttons->addStretch(1);
    m_cancelButton = new QPushButton(QStringLiteral("Cancel"), body);
    m_cancelButton->setObjectName(QStringLiteral("cancelButton"));
    m_cancelButton->setToolTip(QStringLiteral("Disconnect the devices and choose again"));
    m_commandButton = new QPushButton(body);
    m_commandButton->setObjectName(QStringLiteral("commandButton"));
    m_commandButton->setMinimumWidth(140);
    buttons->addWidget(m_cancelButton);
    buttons->addWidget(m_commandButton);
    bodyLayout->addLayout(buttons);
    layout->addWidget(body, 1);

    m_bindings.OneWay(m_viewModel, IUpdaterVm::cViewDescriptorProperty, [this] { ShowContent(); });
    // The back button works in Idle alone, so the page cannot be left through it while devices are
    // connected or updating, nor while a result still waits for its OK. The cancel button belongs
    // to Ready; during Updating the command button itself carries the caption "Cancel".
    m_bindings.OneWay(m_viewModel, IUpdaterVm::cStateProperty,
                      [this]
                      {
                          const UpdaterState state = m_viewModel.State();
                          ShowStateText();
                          m_commandButton->setText(Presentation::CommandText(state));
                          m_cancelButton->setVisible(state == UpdaterState::Ready);
                          m_buttonPanel->setEnabled(state == UpdaterState::Idle);
                      });
    // The Idle text depends on CanChoose as well as on the state, so it needs this second binding.
    m_bindings.OneWay(m_viewModel, IUpdaterVm::cCanChooseProperty, [this] { ShowStateText(); });
    m_bindings.OneWay(m_viewModel, IUpdaterVm::cDirectoryProblemProperty,
                      [this]
                      {
                          // An empty text means no problem and hides the whole row, the retry
                          // button with it.
                          const QString problem = QString::fromStdString(m_viewModel.DirectoryProblem());
                          m_sourceText->setText(problem);
                          m_sourceRow->setVisible(!problem.isEmpty());
                      });
    m_commandButton->setEnabled(m_viewModel.CmdUpdate().CanExecute());
    m_canExecute = m_viewModel.CmdUpdate().CanExecuteChanged().Subscribe(
        [this] { m_commandButton->setEnabled(m_viewModel.CmdUpdate().CanExecute()); });

    connect(m_commandButton, &QPushButton::clicked, this, [this] { m_viewModel.CmdUpdate().Execute(); });
    connect(m_retryButton, &QPushButton::clicked, this, [this] { m_viewModel.RetryDirectory(); });
    connect(m_cancelButton, &QPushButton::clicked, this, [this] { m_viewModel.Cancel(); });
    connect(m_buttonPanel, &QPushButton::clicked, this, [this] { ButtonPanel_Click(); });

    m_refreshTimer->SetInterval(cRefreshIntervalMs);
    m_refreshTimer->SetTick([this] { OnTimer(); });

    // The callback captures a weak pointer because it can be called after the page is gone: once
    // the destructor has reset m_self, lock fails and the callback returns a finished task without
    // touching the page.
    std::weak_ptr<MainPage*> self = m_self;
    m_navigator.SetOnNavigatingFrom(
        [self]() -> Vt::Lib::Task<>
        {
            if (auto page = self.lock())
                return (*page)->Stop();
            return Vt::Lib::Task<>::Completed();
        });
}

// The content host is deleted by hand because the QWidget base would delete it only after the
// members, m_keepAlive among them, were released. Old views still waiting for deleteLater are its
// children and go with it. The subscription to the command ends before Stop, so a change raised by
// Deactivate no longer reaches the button.
MainPage::~MainPage()
{
    m_self.reset();
    m_canExecute.Unsubscribe();
    // Does nothing if hiding or leaving has already stopped the page. The task is complete on
    // return, so there is nothing to wait for.
    Stop();
    // The views go before the view models they show.
    delete m_contentHost;
    m_contentHost = nullptr;
    m_content = nullptr;
}

void MainPage::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    // A spontaneous event comes from the window system, for example when a minimised window is
    // restored; only showing by the program itself starts the page.
    if (!event->spontaneous())
        Start();
}

void MainPage::hideEvent(QHideEvent* event)
{
    QWidget::hideEvent(event);
    // Minimising the window therefore leaves the timer and the view model running.
    if (!event->spontaneous())
        Stop();
}

void MainPage::Start()
{
    if (m_isRunning)
        return;
    m_isRunning = true;
    // Activated before the timer starts, so the first Refresh meets an active view model. Stop
    // keeps the mirrored order, timer first.
    m_viewModel.Activate();
    m_refreshTimer->Start();
}

Vt::Lib::Task<> MainPage::Stop()
{
    if (m_isRunning)
    {
        m_refreshTimer->Stop();
        m_viewModel.Deactivate();
        m_isRunning = false;
    }
    return Vt::Lib::Task<>::Completed();
}

void MainPage::OnTimer()
{
    // A tick that arrives while the page is stopped must not refresh a deactivated view model.
    if (m_isRunning)
        m_viewModel.Refresh(m_tickSource());
}

void MainPage::ShowContent()
{
    // The change comes from a button of the old view: it is hidden now and deleted later.
    if (m_content)
    {
        // Deleting the view at once would destroy the button whose click is still being handled.
        // Until the event loop deletes it, it stays a hidden child of the content host.
        m_content->hide();
        m_content->deleteLater();
        m_content = nullptr;
    }
    // addWidget makes the content host the parent, and so the owner, of the new view. A null view
    // leaves the area empty.
    m_content = m_viewFactory.CreateView(m_viewModel.ViewDescriptor());
    if (m_content)
        m_contentLayout->addWidget(m_content);
}

void MainPage::ShowStateText()
{
    m_stateText->setText(Presentation::StateText(m_viewModel.State(), m_viewModel.CanChoose(),
                                                 m_viewModel.DiscoveryVm().FilteredDevices().Count() > 0));
}

// A click handler cannot wait for the navigation, so its task is handed to Observe.
void MainPage::ButtonPanel_Click()
{
    // The navigation first stops this page and then drops it: nothing here runs after it.
    Platform::UnhandledException::Observe(
        m_navigator.NavigateTo(static_cast<std::int32_t>(Vt::Common::AppPageType::Devices)));
}

} // namespace Vt::Updater::Views
