/*
 * Shows one settings pane at a time below a row of four tabs. A tab click only writes its index to
 * the view model; the notification for cViewTypeProperty then selects the matching tab and runs
 * ShowPane, which asks the view factory for the pane. The view model therefore decides what is
 * shown, whether the change came from a click or from elsewhere.
 */
#include "vt/devicescontrol/views/SettingsSelector.h"

#include "vt/controls/TabSelector.h"

#include <QScrollArea>
#include <QVBoxLayout>

namespace Vt::DevicesControl::Views
{

SettingsSelector::SettingsSelector(ViewModels::ISettingsSelectorVm& viewModel,
                                   Common::Views::IViewFactory& viewFactory, QWidget* parent)
    : QWidget(parent), m_viewModel(&viewModel), m_viewFactory(&viewFactory)
{
    setObjectName(QStringLiteral("settingsSelector"));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);

    m_tabs = new Controls::TabSelector;
    m_tabs->setObjectName(QStringLiteral("pivot"));
    // In the order of the tab indexes.
    m_tabs->AddTab(tr("Network"), QStringLiteral("networkTab"), 0);
    m_tabs->AddTab(tr("Discovery"), QStringLiteral("discoveryTab"), 1);
    m_tabs->AddTab(tr("Metering"), QStringLiteral("meteringTab"), 2);
    m_tabs->AddTab(tr("Maintenance"), QStringLiteral("maintenanceTab"), 3);
    layout->addWidget(m_tabs);

    // A pane taller than the room left (a tall log pane, a short window) scrolls, never cut.
    auto* scroll = new QScrollArea;
    scroll->setObjectName(QStringLiteral("contentScroll"));
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_content = new QWidget;
    m_content->setObjectName(QStringLiteral("content"));
    auto* contentLayout = new QVBoxLayout(m_content);
    contentLayout->setContentsMargins(0, 0, 0, 0);
    scroll->setWidget(m_content);
    layout->addWidget(scroll, 1);

    // The selected item holds the tab index given to AddTab; a selection that does not convert to
    // an integer leaves the view model as it is.
    m_bindings.TwoWay(
        *m_viewModel, m_viewModel->cViewTypeProperty,
        [this] { m_tabs->SetSelected(m_viewModel->ViewIndex()); }, m_tabs,
        &Controls::TabSelector::SelectedItemChanged,
        [this]
        {
            bool isInt = false;
            const int index = m_tabs->SelectedItem().toInt(&isInt);
            if (isInt)
                m_viewModel->SetViewIndex(index);
        });
    m_bindings.OneWay(*m_viewModel, m_viewModel->cViewTypeProperty, [this] { ShowPane(); });
}

void SettingsSelector::ShowPane()
{
    // Loading again (the window restored) keeps the pane and what the user typed into it.
    const ViewModels::ViewType viewType = m_viewModel->ViewType();
    // m_pane is a QPointer, so a pane destroyed elsewhere reads as null here and is built again
    // even for the same type.
    if (m_pane && m_paneType == viewType)
        return;
    if (m_pane)
    {
        // deleteLater waits for the event loop; without hiding it first, the old pane would stay
        // visible beside the new one until then.
        m_pane->hide();
        m_pane->deleteLater();
    }
    m_paneType = viewType;
    m_pane = m_viewFactory->CreateView(static_cast<std::int32_t>(viewType));
    if (m_pane)
    {
        m_content->layout()->addWidget(m_pane);
        m_pane->show();
    }
}

} // namespace Vt::DevicesControl::Views
