#include "vt/devicescontrol/views/DevicesView.h"

#include "vt/controls/FabricatorStackPanel.h"

#include <QChildEvent>
#include <QScrollArea>
#include <QVBoxLayout>

namespace Vt::DevicesControl::Views
{

DevicesView::DevicesView(const Vt::Common::ViewModels::IViewSourcesVm& viewModel, QWidget* parent)
    : QWidget(parent), m_viewModel(viewModel)
{
    setObjectName(QStringLiteral("DevicesView"));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);

    m_scroll = new QScrollArea(this);
    m_scroll->setFrameShape(QFrame::NoFrame);
    m_scroll->setWidgetResizable(true);
    layout->addWidget(m_scroll);

    auto* host = new QWidget(m_scroll);
    auto* hostLayout = new QVBoxLayout(host);
    hostLayout->setContentsMargins(6, 6, 6, 6);
    m_panel = new Vt::Controls::FabricatorStackPanel(host);
    m_panel->setObjectName(QStringLiteral("panel"));
    hostLayout->addWidget(m_panel);
    hostLayout->addStretch(1);
    m_scroll->setWidget(host);

    m_panel->installEventFilter(this);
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
        }
    }
    return QWidget::eventFilter(watched, event);
}

DevicesView::~DevicesView()
{
    // Stop following the list before the panels go.
    m_panel->SetItemsSource(nullptr);
}

void DevicesView::Update()
{
    for (QWidget* child : m_panel->Children())
    {
        if (auto* updateable = dynamic_cast<Vt::Lib::IUpdateable*>(child))
            updateable->Update();
    }
}

} // namespace Vt::DevicesControl::Views
