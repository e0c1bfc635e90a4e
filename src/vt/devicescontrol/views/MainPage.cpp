/*
 * Builds a split view from the main content and a side pane, and ties discovery and the loop to
 * Qt's show and hide events. A show that does not come from the window system goes through Load to
 * the view model's Activate and the loop's start. A hide, the destructor and the navigator's
 * leaving callback all end in Stop, where m_isRunning keeps the work from being undone twice. The
 * pane's view comes later: m_paneViewPending tells the paint filter and the opening callback
 * whether it is still to be built. UpdateVisibility then derives the header from the pane's state
 * and view type.
 */
#include "vt/devicescontrol/views/MainPage.h"

#include "platform/UnhandledException.h"
#include "vt/common/AppPageType.h"
#include "vt/controls/Theme.h"
#include "vt/devicescontrol/views/SplitView.h"
#include "vt/lib/IUpdateable.h"

#include <QBoxLayout>
#include <QHideEvent>
#include <QLabel>
#include <QShowEvent>
#include <QTimer>
#include <QToolButton>

#include <stdexcept>

namespace Vt::DevicesControl::Views
{

using ViewModels::ViewType;

// Static, so the pin outlives the page: a page built later in the same run applies it again in
// Load.
bool MainPage::s_isPanePinned = false;
const QString MainPage::cPinnedGlyph = QString(QChar(0x25E7));
// Must not be empty: the constructor takes its first character with at(0) for the pin button.
const QString MainPage::cUnpinnedGlyph = QString(QChar(0x25A1));

namespace
{

QToolButton* MakeButton(QWidget* parent, const char* name, QChar glyph, const QString& toolTip)
{
    auto* button = new QToolButton(parent);
    button->setObjectName(QString::fromLatin1(name));
    button->setText(QString(glyph));
    button->setToolTip(toolTip);
    button->setAutoRaise(true);
    button->setFixedSize(36, 32);
    QFont font = button->font();
    font.setPixelSize(18);
    button->setFont(font);
    return button;
}

} // namespace

// clock.timers is dereferenced here and must not be null. Both loop callbacks hold a bare this, so
// the loop has to be stopped before the page's members go.
MainPage::MainPage(ViewModels::IMainPageVm& viewModel, Vt::Common::ViewModels::IAsyncNavigator& navigator,
                   Vt::Common::Views::IViewFactory& viewFactory, const PageClock& clock,
                   bool showGroupControl, std::shared_ptr<void> keepAlive, QWidget* parent)
    : QWidget(parent), m_viewModel(viewModel), m_navigator(navigator), m_viewFactory(viewFactory),
      m_keepAlive(std::move(keepAlive)), m_loop(
                                             *clock.timers, clock.tickSource, [this] { OnTimerUpdate(); },
                                             [this](std::uint32_t now) { return m_viewModel.Refresh(now); }),
      m_showGroupControl(showGroupControl), m_self(std::make_shared<MainPage*>(this))
{
    setObjectName(QStringLiteral("MainPage"));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    m_splitView = new SplitView(this);
    layout->addWidget(m_splitView);

    m_pane = new QWidget();
    m_pane->setObjectName(QStringLiteral("pane"));
    QPalette panePalette = m_pane->palette();
    panePalette.setBrush(QPalette::Window,
                         Vt::Controls::Theme::Application().Brush(QStringLiteral("brushPanel")));
    m_pane->setPalette(panePalette);
    auto* paneLayout = new QVBoxLayout(m_pane);
    paneLayout->setContentsMargins(6, 4, 6, 4);
    paneLayout->setSpacing(4);
    // A QBoxLayout rather than a fixed row or column, because UpdateVisibility turns its direction
    // when the pane opens or closes.
    m_header = new QBoxLayout(QBoxLayout::TopToBottom);
    m_header->setSpacing(2);
    m_buttonPanel = MakeButton(m_pane, "buttonPanel", QChar(0x2630), tr("Device list"));
    m_buttonGroupControl = MakeButton(m_pane, "buttonGroupControl", QChar(0x229E), tr("Group control"));
    m_buttonSettings = MakeButton(m_pane, "buttonSettings", QChar(0x2699), tr("Settings"));
    m_buttonPin = MakeButton(m_pane, "buttonPin", cUnpinnedGlyph.at(0), tr("Pin panel"));
    m_header->addWidget(m_buttonPanel);
    m_header->addWidget(m_buttonGroupControl);
    m_header->addWidget(m_buttonSettings);
    // In the open pane's row the stretch pushes the pin button to the far end, away from the
    // others.
    m_header->addStretch(1);
    m_header->addWidget(m_buttonPin);
    paneLayout->addLayout(m_header);
    m_settingsCaption = new QLabel(tr("Settings"), m_pane);
    m_settingsCaption->setObjectName(QStringLiteral("settingsCaption"));
    QFont captionFont = m_settingsCaption->font();
    captionFont.setBold(true);
    m_settingsCaption->setFont(captionFont);
    paneLayout->addWidget(m_settingsCaption);
    m_paneHost = new QWidget(m_pane);
    m_paneHost->setObjectName(QStringLiteral("paneHost"));
    auto* hostLayout = new QVBoxLayout(m_paneHost);
    hostLayout->setContentsMargins(0, 0, 0, 0);
    paneLayout->addWidget(m_paneHost, 1);

    // Buttons hidden in the closed pane are hidden before its first layout, which would
    // measure them.
    UpdateVisibility();
    // The pane's view is built after the page's first frame: a zero timer started at the
    // pane's first paint runs once the window events of that frame have been handled.
    m_paneViewTimer = new QTimer(this);
    m_paneViewTimer->setSingleShot(true);
    m_paneViewTimer->setInterval(0);
    connect(m_paneViewTimer, &QTimer::timeout, this, [this] { BuildPendingPaneView(); });
    // Installed after the timer is created, because the filter starts that timer on a paint.
    m_pane->installEventFilter(this);
    m_splitView->SetPane(m_pane);
    m_splitView->SetContent(m_viewFactory.CreateView(static_cast<std::int32_t>(m_viewModel.MainViewType())));
    // The view is built before the state is passed on, so a pane that opens ahead of the first
    // paint does not come up empty.
    m_splitView->SetOnPaneOpening(
        [this]
        {
            BuildPendingPaneView();
            m_viewModel.SetIsPaneOpen(true);
            UpdateVisibility();
        });
    m_splitView->SetOnPaneClosing(
        [this]
        {
            m_viewModel.SetIsPaneOpen(false);
            UpdateVisibility();
        });

    connect(m_buttonPanel, &QToolButton::clicked, this,
            [this] { m_splitView->SetIsPaneOpen(!m_splitView->IsPaneOpen()); });
    // Overlay is the unpinned mode: a click in it calls PinPane(true), a click in the inline mode
    // calls PinPane(false).
    connect(m_buttonPin, &QToolButton::clicked, this,
            [this] { PinPane(m_splitView->Mode() == SplitView::DisplayMode::CompactOverlay); });
    connect(m_buttonSettings, &QToolButton::clicked, this, [this] { m_viewModel.ToggleSettingsSelector(); });
    connect(m_buttonGroupControl, &QToolButton::clicked, this, [this] { GroupControl_Click(); });

    m_changes =
        m_viewModel.PropertyChanged().Subscribe([this](std::string_view name) { OnPropertyChanged(name); });

    // m_self owns a pointer to the page, not the page itself. Once the destructor has reset it,
    // lock() fails and the callback answers with a completed task, so the navigator has nothing to
    // wait for.
    std::weak_ptr<MainPage*> self = m_self;
    m_navigator.SetOnNavigatingFrom(
        [self]() -> Vt::Lib::Task<>
        {
            if (auto page = self.lock())
                return (*page)->Stop();
            return Vt::Lib::Task<>::Completed();
        });
}

// The order matters. The callbacks are cut off first, so that neither the navigator nor a property
// change reaches a half-destroyed page, and then the work is stopped. The split view is deleted by
// hand because Qt would delete child widgets in the base destructor, which runs after m_keepAlive
// has been released.
MainPage::~MainPage()
{
    m_self.reset();
    m_changes.Unsubscribe();
    m_loop.Stop();
    StopDetached();
    // The views go before the view models they show.
    delete m_splitView;
    m_splitView = nullptr;
}

void MainPage::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    if (!event->spontaneous())
        Load();
}

void MainPage::hideEvent(QHideEvent* event)
{
    QWidget::hideEvent(event);
    if (!event->spontaneous())
        Unload();
}

// Each paint of the pane restarts the zero timer until the view is built; after that the pending
// flag keeps paints from starting it. The event itself is passed on, so painting is not held up.
bool MainPage::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_pane && event->type() == QEvent::Paint && m_paneViewPending)
        m_paneViewTimer->start();
    return QWidget::eventFilter(watched, event);
}

QWidget* MainPage::PaneView()
{
    BuildPendingPaneView();
    return m_paneView;
}

// Runs on each show that is not spontaneous, so it must bear repeating: the pin state is applied
// every time, while activation and the loop's start are guarded by m_isRunning.
void MainPage::Load()
{
    PinPane(s_isPanePinned);
    if (!m_isRunning)
    {
        m_viewModel.Activate();
        m_loop.Start();
        m_isRunning = true;
    }
    m_isLoaded = true;
}

void MainPage::Unload()
{
    if (!m_isLoaded)
        return;
    m_isLoaded = false;
    StopDetached();
}

// Does nothing if the navigator has already called Stop, so a hide that follows a navigation does
// not deactivate the view model again.
void MainPage::StopDetached()
{
    if (!m_isRunning)
        return;
    Vt::Lib::Task<> stopping = Stop();
    // The view models stay until the devices are closed, also when the page goes first.
    stopping.OnCompleted([keepAlive = m_keepAlive] {});
    Platform::UnhandledException::Observe(stopping);
}

// May be called more than once. A second call gets a completed task at once, even if the first
// Deactivate is still under way, so only the first caller waits for the devices.
Vt::Lib::Task<> MainPage::Stop()
{
    if (!m_isRunning)
        return Vt::Lib::Task<>::Completed();
    // Cleared before the wait: nothing of the page is touched after it, the page may be gone.
    m_isRunning = false;
    // The loop goes first, so that it does not refresh a view model that is being deactivated.
    m_loop.Stop();
    return m_viewModel.Deactivate();
}

// Sets the display mode, the button, the remembered pin and the open state together: pinning opens
// the pane and unpinning closes it. The view model and the header are updated here as well, so
// they are right even if the split view reports no change of state.
void MainPage::PinPane(bool pinned)
{
    m_splitView->SetDisplayMode(pinned ? SplitView::DisplayMode::CompactInline
                                       : SplitView::DisplayMode::CompactOverlay);
    m_buttonPin->setText(pinned ? cPinnedGlyph : cUnpinnedGlyph);
    m_buttonPin->setToolTip(pinned ? tr("Un-pin panel") : tr("Pin panel"));
    s_isPanePinned = pinned;
    m_viewModel.SetIsPaneOpen(pinned);
    m_splitView->SetIsPaneOpen(pinned);
    UpdateVisibility();
}

// The cast gives null for missing content and for a view that is not updateable; both are passed
// over.
void MainPage::OnTimerUpdate()
{
    if (auto* updateable = dynamic_cast<Vt::Lib::IUpdateable*>(m_splitView->Content()))
        updateable->Update();
}

// An empty name stands for a change of all properties, so the pane's view is rebuilt for it too.
void MainPage::OnPropertyChanged(std::string_view name)
{
    if (name.empty() || name == ViewModels::IMainPageVm::cPaneViewTypeProperty)
    {
        BuildPaneView();
        UpdateVisibility();
    }
}

void MainPage::BuildPendingPaneView()
{
    if (!m_paneViewPending)
        return;
    BuildPaneView();
    // Shown with the pane at once, as if it had been there from the start.
    if (m_paneView)
        m_paneView->show();
}

// Replaces the pane's view with one for the current view type. The old view is deleted first,
// which also takes it out of the host's layout. The factory may return null, and the pane then
// stays empty.
void MainPage::BuildPaneView()
{
    // Cleared and stopped before building, so that a timer already started by a paint does not
    // build the view a second time.
    m_paneViewPending = false;
    m_paneViewTimer->stop();
    delete m_paneView;
    m_paneView = m_viewFactory.CreateView(static_cast<std::int32_t>(m_viewModel.PaneViewType()));
    if (m_paneView)
        m_paneHost->layout()->addWidget(m_paneView);
}

// Reads the open state from the split view, not from the view model. For example, a closed pane
// with the device selector and group control allowed shows a column of two buttons, panel and
// group control; opening it turns the column into a row and adds settings and pin.
void MainPage::UpdateVisibility()
{
    const bool open = m_splitView->IsPaneOpen();
    const ViewType pane = m_viewModel.PaneViewType();
    m_header->setDirection(open ? QBoxLayout::LeftToRight : QBoxLayout::TopToBottom);
    m_buttonGroupControl->setVisible(m_showGroupControl && pane == ViewType::DeviceSelector);
    m_buttonSettings->setVisible(open);
    m_buttonPin->setVisible(open);
    m_settingsCaption->setVisible(pane == ViewType::SettingsSelector);
}

void MainPage::GroupControl_Click()
{
    // The navigation first stops this page and then drops it: nothing here runs after it.
    Platform::UnhandledException::Observe(
        m_navigator.NavigateTo(static_cast<std::int32_t>(Vt::Common::AppPageType::GroupControl)));
}

} // namespace Vt::DevicesControl::Views
