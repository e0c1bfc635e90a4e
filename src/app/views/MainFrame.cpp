/*
 * Stacks the title bar over a splitter and fills the splitter from the view model. The first show
 * runs Load, which subscribes to property changes and builds the page and, if wanted, the log
 * pane; after that OnPropertyChanged rebuilds the page or toggles the pane. Widgets come from the
 * view factory, which must outlive the frame.
 */
#include "app/views/MainFrame.h"

#include "app/views/AppTitleBar.h"
#include "app/views/LogViewer.h"
#include "app/views/ViewFactory.h"

#include <QShowEvent>
#include <QSplitter>
#include <QVBoxLayout>

namespace ToberController::Views
{

MainFrame::MainFrame(Vt::Common::ViewModels::IMainFrameVm& viewModel, ViewFactory& viewFactory,
                     QWidget* parent)
    : QWidget(parent), m_viewModel(viewModel), m_viewFactory(viewFactory)
{
    setObjectName(QStringLiteral("MainFrame"));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);

    m_titleBar = new AppTitleBar(this);
    layout->addWidget(m_titleBar);

    m_grid = new QSplitter(Qt::Vertical, this);
    m_grid->setObjectName(QStringLiteral("xGrid"));
    m_grid->setChildrenCollapsible(false);
    m_grid->setHandleWidth(cSplitterHeight);
    layout->addWidget(m_grid, 1);
}

MainFrame::~MainFrame()
{
    // Ends the notifications while the members their handler uses still exist.
    m_changes.Unsubscribe();
}

void MainFrame::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    // Spontaneous shows come from the window system, such as a restore after minimising, and need
    // no loading.
    if (!event->spontaneous())
        Load();
}

void MainFrame::Load()
{
    if (m_loaded)
        return;
    m_loaded = true;
    m_changes =
        m_viewModel.PropertyChanged().Subscribe([this](std::string_view name) { OnPropertyChanged(name); });
    SetView();
    if (m_viewModel.ShowLogPane())
        ShowLogPane(true);
}

void MainFrame::SetView()
{
    if (QWidget* old = m_view)
    {
        // Dropped later: the navigation may have started in a handler of the old page.
        old->hide();
        // Leaving the parent takes the old page out of the splitter at once, though it is deleted
        // later.
        old->setParent(nullptr);
        old->deleteLater();
        m_view = nullptr;
    }
    QWidget* page = m_viewFactory.CreateView(static_cast<std::int32_t>(m_viewModel.MainPageType()));
    if (!page)
        return;
    m_view = page;
    // Index 0 keeps the page above a log pane that is already open; the stretch factors give extra
    // height to the page.
    m_grid->insertWidget(0, page);
    m_grid->setStretchFactor(0, 1);
    page->show();
}

void MainFrame::OnPropertyChanged(std::string_view name)
{
    if (name == Vt::Common::ViewModels::IMainFrameVm::cMainPageTypeProperty)
        SetView();
    else if (name == Vt::Common::ViewModels::IMainFrameVm::cShowLogPaneProperty)
        ShowLogPane(m_viewModel.ShowLogPane());
}

void MainFrame::ShowLogPane(bool show)
{
    if (show && !m_logViewer)
    {
        LogViewer* logViewer = m_viewFactory.CreateLogViewer();
        m_logViewer = logViewer;
        m_grid->addWidget(logViewer);
        m_grid->setStretchFactor(m_grid->indexOf(logViewer), 0);
        const int total = m_grid->height();
        // With a height of 600 the page gets 600 - 60 - 3 = 537 and the pane 60; at 60 or less,
        // the page is given 1.
        m_grid->setSizes(
            {total > cLogPaneHeight ? total - cLogPaneHeight - cSplitterHeight : 1, cLogPaneHeight});
        logViewer->show();
    }
    else if (!show && m_logViewer)
    {
        // Deleting it clears the QPointer, so the next show builds a new pane.
        delete m_logViewer.data();
    }
}

} // namespace ToberController::Views
