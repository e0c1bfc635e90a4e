/*
 * Lays out the page and ties its running state to its visibility. Load activates the view model
 * and starts the loop; hiding, navigating away and destruction all end in Stop, which undoes both.
 * While it runs, the loop has two paths: OnTimerUpdate updates the master view, and the poll
 * passes the current tick count to the view model's Refresh. m_isRunning and m_isLoaded are
 * separate because the navigator may stop the page while it is still shown.
 */
#include "vt/groupcontrol/views/MainPage.h"

#include "platform/UnhandledException.h"
#include "vt/common/AppPageType.h"
#include "vt/controls/Theme.h"
#include "vt/lib/IUpdateable.h"

#include <QHBoxLayout>
#include <QHideEvent>
#include <QLabel>
#include <QPushButton>
#include <QShowEvent>
#include <QSplitter>
#include <QVBoxLayout>

namespace Vt::GroupControl::Views
{

// The loop's callbacks use the view model, which may live in m_keepAlive. That member is declared
// before m_loop, so it is destroyed after it; keep this order.
MainPage::MainPage(ViewModels::IMainPageVm& viewModel, Vt::Common::ViewModels::IAsyncNavigator& navigator,
                   Vt::Common::Views::IViewFactory& viewFactory, const Vt::DevicesControl::PageClock& clock,
                   std::shared_ptr<void> keepAlive, QWidget* parent)
    : QWidget(parent), m_viewModel(viewModel), m_navigator(navigator), m_keepAlive(std::move(keepAlive)),
      m_loop(
          *clock.timers, clock.tickSource, [this] { OnTimerUpdate(); },
          [this](std::uint32_t now)
          {
              // The page's poll is synchronous.
              m_viewModel.Refresh(now);
              return Vt::Lib::Task<>::Completed();
          }),
      m_self(std::make_shared<MainPage*>(this))
{
    setObjectName(QStringLiteral("GroupControlPage"));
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
    m_buttonPanel = new QPushButton(QStringLiteral("\u2190 ") + tr("Devices"), header);
    m_buttonPanel->setObjectName(QStringLiteral("buttonPanel"));
    m_buttonPanel->setToolTip(tr("Back to the devices page"));
    headerLayout->addWidget(m_buttonPanel);
    auto* title = new QLabel(tr("Group control"), header);
    title->setObjectName(QStringLiteral("title"));
    QFont titleFont = title->font();
    titleFont.setBold(true);
    title->setFont(titleFont);
    headerLayout->addSpacing(8);
    headerLayout->addWidget(title);
    headerLayout->addStretch(1);
    layout->addWidget(header);

    m_splitter = new QSplitter(Qt::Horizontal, this);
    m_splitter->setObjectName(QStringLiteral("splitter"));
    m_splitter->setChildrenCollapsible(false);
    m_splitter->setHandleWidth(3);
    auto* pane = new QWidget(m_splitter);
    pane->setObjectName(QStringLiteral("pane"));
    pane->setAutoFillBackground(true);
    QPalette panePalette = pane->palette();
    panePalette.setBrush(QPalette::Window,
                         Vt::Controls::Theme::Application().Brush(QStringLiteral("brushPanel")));
    pane->setPalette(panePalette);
    auto* paneLayout = new QVBoxLayout(pane);
    paneLayout->setContentsMargins(6, 6, 6, 6);
    // The factory may return null, in which case the pane stays empty and PaneView gives null.
    m_paneView = viewFactory.CreateView(static_cast<std::int32_t>(m_viewModel.PaneViewType()));
    if (m_paneView)
        paneLayout->addWidget(m_paneView);
    pane->setMinimumWidth(260);
    m_masterView = viewFactory.CreateView(static_cast<std::int32_t>(m_viewModel.MainViewType()));
    // An empty widget stands in when the factory has no master view, so the splitter still has its
    // second side and MasterView is not null.
    if (!m_masterView)
        m_masterView = new QWidget();
    m_splitter->addWidget(pane);
    m_splitter->addWidget(m_masterView);
    // When the window grows, the master area takes the extra width and the pane keeps its own.
    m_splitter->setStretchFactor(0, 0);
    m_splitter->setStretchFactor(1, 1);
    // The first split only, at a ratio of 1 to 3; QSplitter fits the two sizes to the width it
    // really has.
    m_splitter->setSizes({320, 960});
    layout->addWidget(m_splitter, 1);

    connect(m_buttonPanel, &QPushButton::clicked, this, [this] { ButtonPanel_Click(); });

    // The callback holds a weak pointer, because the navigator may keep it longer than the page
    // lives. Once the page is gone the lock fails and a completed task is returned.
    std::weak_ptr<MainPage*> self = m_self;
    m_navigator.SetOnNavigatingFrom(
        [self]() -> Vt::Lib::Task<>
        {
            if (auto page = self.lock())
                return (*page)->Stop();
            return Vt::Lib::Task<>::Completed();
        });
}

MainPage::~MainPage()
{
    // Resetting this first makes the navigator's weak pointer expire, so a leaving callback from
    // here on no longer reaches the page.
    m_self.reset();
    // The loop is stopped directly because Stop skips it when the page is not marked as running.
    m_loop.Stop();
    Stop();
    // The views go before the view models they show.
    delete m_splitter;
    m_splitter = nullptr;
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

// The view model is activated before the loop starts, so a poll does not meet an inactive one.
// Showing a page that already runs does not activate it twice.
void MainPage::Load()
{
    if (!m_isRunning)
    {
        m_viewModel.Activate();
        m_loop.Start();
        m_isRunning = true;
    }
    m_isLoaded = true;
}

// After the navigator has stopped the page, the hide that follows still clears m_isLoaded, and the
// second Stop does nothing. The returned task can be ignored because Stop finishes its work before
// it returns.
void MainPage::Unload()
{
    if (!m_isLoaded)
        return;
    m_isLoaded = false;
    Stop();
}

Vt::Lib::Task<> MainPage::Stop()
{
    if (m_isRunning)
    {
        // The flag is cleared first, so a call that comes back in during the shutdown finds
        // nothing to do. The loop stops before the view model is deactivated, so no poll runs in
        // between.
        m_isRunning = false;
        m_loop.Stop();
        m_viewModel.Deactivate();
    }
    return Vt::Lib::Task<>::Completed();
}

void MainPage::OnTimerUpdate()
{
    if (auto* updateable = dynamic_cast<Vt::Lib::IUpdateable*>(m_masterView))
        updateable->Update();
}

void MainPage::ButtonPanel_Click()
{
    // The navigation first stops this page and then drops it: nothing here runs after it.
    Platform::UnhandledException::Observe(
        m_navigator.NavigateTo(static_cast<std::int32_t>(Vt::Common::AppPageType::Devices)));
}

} // namespace Vt::GroupControl::Views
