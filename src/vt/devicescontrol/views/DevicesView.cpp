#include "vt/devicescontrol/views/DevicesView.h"

#include "vt/controls/FabricatorStackPanel.h"

#include <QChildEvent>
#include <QScrollArea>
#include <QScrollBar>
#include <QVBoxLayout>

namespace Vt::DevicesControl::Views
{

namespace
{

// The page places this view itself, so nothing asks the scroll area for its hint but its own
// layout. Qt's hint bounds the column's by the font's height, which would load a font engine
// before the first frame for a text nobody sees: here it is the column's hint alone.
class ColumnScrollArea final : public QScrollArea
{
public:
    using QScrollArea::QScrollArea;

    QSize sizeHint() const override { return widget() != nullptr ? widget()->sizeHint() : QSize(); }
};

} // namespace

DevicesView::DevicesView(const Vt::Common::ViewModels::IViewSourcesVm& viewModel, QWidget* parent)
    : QWidget(parent), m_viewModel(viewModel)
{
    setObjectName(QStringLiteral("DevicesView"));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);

    m_scroll = new ColumnScrollArea(this);
    m_scroll->setFrameShape(QFrame::NoFrame);
    m_scroll->setWidgetResizable(true);
    layout->addWidget(m_scroll);

    auto* host = new QWidget(m_scroll);
    auto* hostLayout = new QVBoxLayout(host);
    hostLayout->setContentsMargins(6, 6, 6, 6);
    // The panels have fixed heights (below): opening one more places that one alone.
    m_panel = new Vt::Controls::FabricatorStackPanel(Vt::Controls::StackPanel::FixedHeightColumn{}, host);
    m_panel->setObjectName(QStringLiteral("panel"));
    hostLayout->addWidget(m_panel);
    hostLayout->addStretch(1);
    m_scroll->setWidget(host);

    m_panel->installEventFilter(this);
    m_scroll->viewport()->installEventFilter(this);
    connect(m_scroll->verticalScrollBar(), &QScrollBar::valueChanged, this, [this] { RefreshInView(); });
    connect(m_scroll->horizontalScrollBar(), &QScrollBar::valueChanged, this, [this] { RefreshInView(); });
    m_panel->SetItemsSource(&m_viewModel.ViewSources());
}

bool DevicesView::eventFilter(QObject* watched, QEvent* event)
{
    // Each panel keeps the height it asks for; the view scrolls when they do not fit.
    if (watched == m_panel && event->type() == QEvent::ChildAdded)
    {
        QObject* child = static_cast<QChildEvent*>(event)->child();
        if (child->isWidgetType())
        {
            auto* panel = static_cast<QWidget*>(child);
            panel->setSizePolicy(panel->sizePolicy().horizontalPolicy(), QSizePolicy::Fixed);
            panel->installEventFilter(this);
        }
        m_childrenChanged = true;
    }
    else if (watched == m_panel && event->type() == QEvent::ChildRemoved)
    {
        m_childrenChanged = true;
    }
    else if (watched == m_scroll->viewport() && event->type() == QEvent::Resize)
    {
        RefreshInView();
    }
    else if (watched->isWidgetType() && watched->parent() == m_panel &&
             (event->type() == QEvent::Move || event->type() == QEvent::Resize))
    {
        // A panel above grew or shrank: this one may have moved into view or out of it.
        auto* panel = static_cast<QWidget*>(watched);
        SetInView(*panel,
                  QRect(m_panel->mapFrom(m_scroll->viewport(), QPoint(0, 0)), m_scroll->viewport()->size()));
    }
    return QWidget::eventFilter(watched, event);
}

void DevicesView::RefreshInView()
{
    const QRect visible(m_panel->mapFrom(m_scroll->viewport(), QPoint(0, 0)), m_scroll->viewport()->size());
    for (int i = 0; i < m_panel->ChildCount(); ++i)
    {
        if (QWidget* child = m_panel->ChildAt(i))
            SetInView(*child, visible);
    }
}

void DevicesView::SetInView(QWidget& child, const QRect& visible)
{
    // Enabling repaints the panel and all it holds at once, with the values it took meanwhile.
    const bool inView = child.geometry().intersects(visible);
    if (child.updatesEnabled() != inView)
        child.setUpdatesEnabled(inView);
}

void DevicesView::CollectUpdateables()
{
    m_updateables.clear();
    for (int i = 0; i < m_panel->ChildCount(); ++i)
    {
        QWidget* child = m_panel->ChildAt(i);
        if (auto* updateable = dynamic_cast<Vt::Lib::IUpdateable*>(child))
            m_updateables.emplace_back(child, updateable);
    }
    m_childrenChanged = false;
}

DevicesView::~DevicesView()
{
    // Stop following the list before the panels go.
    m_panel->SetItemsSource(nullptr);
}

void DevicesView::Update()
{
    // Scrolling, resizing and panels moving keep the in-view marks up to date as they happen;
    // a tick only catches up after panels came or went.
    if (m_childrenChanged)
    {
        CollectUpdateables();
        RefreshInView();
    }
    // Every panel takes its values, seen or not, so meter ballistics and peak holds keep running
    // and a panel scrolled into view shows the right level at once.
    for (const auto& [child, updateable] : m_updateables)
        updateable->Update();
}

} // namespace Vt::DevicesControl::Views
