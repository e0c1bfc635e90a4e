/*
 * Shows the filtered devices of one product as a list of rows and sends the user's commands to two
 * view models. The selector's view model takes the product choice, the discovery refresh and the
 * ticking of all rows; the device manager opens the master and updates the slaves. Rows and
 * bindings are set up in the constructor, whereas the device count follows list changes only
 * between UserControl_Loaded and UserControl_Unloaded. The show and hide events drive that pair,
 * and m_loaded makes a repeated call do nothing.
 */
#include "vt/groupcontrol/views/DeviceSelector.h"

#include "platform/UnhandledException.h"
#include "vt/controls/StackPanel.h"
#include "vt/controls/Templator.h"
#include "vt/groupcontrol/viewmodels/Presentation.h"
#include "vt/groupcontrol/views/DeviceRow.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QHideEvent>
#include <QLabel>
#include <QPushButton>
#include <QScrollArea>
#include <QShowEvent>
#include <QToolButton>
#include <QVBoxLayout>

namespace Vt::GroupControl::Views
{

namespace Presentation = ViewModels::Presentation;
using RowPtr = ViewModels::IDeviceSelectorVm::RowPtr;
using Templator = Vt::Controls::Templator<RowPtr>;

DeviceSelector::DeviceSelector(ViewModels::IDeviceSelectorVm& viewModel,
                               ViewModels::IDeviceManagerVm& deviceManagerVm, QWidget* parent)
    : QWidget(parent), m_viewModel(viewModel), m_deviceManagerVm(deviceManagerVm)
{
    setObjectName(QStringLiteral("DeviceSelector"));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(6);

    m_productList = new QComboBox(this);
    m_productList->setObjectName(QStringLiteral("productList"));
    m_productList->setToolTip(tr("The product whose devices are listed"));
    // The products are read once, here, and must be in the box before the product binding below
    // looks one up. Each entry carries its product id as item data, so the binding does not depend
    // on the order of the list.
    for (const auto& product : m_viewModel.Products())
        m_productList->addItem(QString::fromStdString(product->ProductName()),
                               QVariant::fromValue(product->ProductId()));
    layout->addWidget(m_productList);

    auto* countRow = new QHBoxLayout();
    m_textStatus = new QLabel(this);
    m_textStatus->setObjectName(QStringLiteral("textStatus"));
    m_refresh = new QToolButton(this);
    m_refresh->setObjectName(QStringLiteral("refreshButton"));
    m_refresh->setText(QString(QChar(0x27F3)));
    m_refresh->setToolTip(tr("Refresh the device list"));
    countRow->addWidget(m_textStatus, 1);
    countRow->addWidget(m_refresh);
    layout->addLayout(countRow);

    m_allRows = new QWidget(this);
    m_allRows->setObjectName(QStringLiteral("allRowsPanel"));
    auto* allRowsLayout = new QHBoxLayout(m_allRows);
    allRowsLayout->setContentsMargins(0, 0, 0, 0);
    m_openAll = new QPushButton(tr("All slaves"), m_allRows);
    m_openAll->setObjectName(QStringLiteral("openAllButton"));
    m_openAll->setToolTip(tr("Every device but the master is to be updated"));
    m_closeAll = new QPushButton(tr("No slaves"), m_allRows);
    m_closeAll->setObjectName(QStringLiteral("closeAllButton"));
    m_closeAll->setToolTip(tr("No device is to be updated"));
    allRowsLayout->addWidget(m_openAll);
    allRowsLayout->addWidget(m_closeAll);
    allRowsLayout->addStretch(1);
    layout->addWidget(m_allRows);

    auto* statusRow = new QHBoxLayout();
    m_statusText = new QLabel(this);
    m_statusText->setObjectName(QStringLiteral("statusText"));
    m_update = new QPushButton(tr("Update"), this);
    m_update->setObjectName(QStringLiteral("updateButton"));
    m_update->setToolTip(tr("Copy the master's settings to every slave"));
    statusRow->addWidget(m_statusText, 1);
    statusRow->addWidget(m_update);
    layout->addLayout(statusRow);

    auto* scroll = new QScrollArea(this);
    scroll->setObjectName(QStringLiteral("rowsScroll"));
    scroll->setFrameShape(QFrame::NoFrame);
    // The rows' host follows the viewport's width, and with the horizontal bar off a row cannot be
    // scrolled sideways.
    scroll->setWidgetResizable(true);
    scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    auto* rowsHost = new QWidget(scroll);
    auto* rowsLayout = new QVBoxLayout(rowsHost);
    rowsLayout->setContentsMargins(0, 0, 0, 0);
    m_rows = new Vt::Controls::StackPanel(Qt::Vertical, rowsHost);
    m_rows->setObjectName(QStringLiteral("rows"));
    rowsLayout->addWidget(m_rows);
    // The stretch takes the spare height, so a short list stays at the top.
    rowsLayout->addStretch(1);
    scroll->setWidget(rowsHost);
    layout->addWidget(scroll, 1);

    // Makes the widget for each list entry; a null entry gets none. The row's callback captures
    // this view, so the rows must not outlive it.
    Templator::SetDataTemplate(*m_rows,
                               [this](const RowPtr& row) -> QWidget*
                               {
                                   if (!row)
                                       return nullptr;
                                   return new DeviceRow(row,
                                                        [this](const RowPtr& master) {
                                                            // The click does not wait for the master to open:
                                                            // the result of the call goes to Observe and the
                                                            // handler returns.
                                                            Platform::UnhandledException::Observe(
                                                                m_deviceManagerVm.OpenMasterDevice(master));
                                                        });
                               });
    // The panel is given a pointer to the view model's own collection, not a copy. The destructor
    // takes it away again.
    Templator::SetItemsSource(*m_rows, &m_viewModel.FilteredDevices());

    // Translates between a product id and a position in the box. An id that is not listed makes
    // findData return -1, and setCurrentIndex(-1) leaves the box with nothing chosen.
    m_bindings.TwoWay(
        m_viewModel, ViewModels::IDeviceSelectorVm::cProductIdProperty,
        [this] {
            m_productList->setCurrentIndex(
                m_productList->findData(QVariant::fromValue(m_viewModel.ProductId())));
        },
        m_productList, &QComboBox::currentIndexChanged,
        [this]
        {
            // Index -1 means no choice and is not written back. If the view model's id is missing
            // from the box, the index becomes -1 and the id stays as it is; without this test the
            // empty item data would turn into product id 0.
            if (m_productList->currentIndex() >= 0)
                m_viewModel.SetProductId(m_productList->currentData().toUInt());
        });
    m_bindings.OneWay(m_deviceManagerVm, ViewModels::IDeviceManagerVm::cShowUpdateStatusProperty,
                      [this] { ShowUpdateStatus(); });

    connect(m_refresh, &QToolButton::clicked, this, [this] { m_viewModel.RefreshDiscovery(); });
    connect(m_openAll, &QPushButton::clicked, this, [this] { m_viewModel.OpenAllSlaves(); });
    connect(m_closeAll, &QPushButton::clicked, this, [this] { m_viewModel.CloseAllSlaves(); });
    connect(m_update, &QPushButton::clicked, this,
            [this] { Platform::UnhandledException::Observe(m_deviceManagerVm.UpdateSlaves()); });
    // The subscription to list changes starts only on loading, so the count and the visibility of
    // the button panel get their first values here.
    DisplayNumberOfDevices();
}

// The view model and its collection outlive this view, so the subscription and the items source
// are dropped here. It has to happen in this body, while m_rows still exists; the child widgets
// are deleted later, by QWidget's destructor.
DeviceSelector::~DeviceSelector()
{
    m_listChanges.Unsubscribe();
    Templator::SetItemsSource(*m_rows, nullptr);
}

void DeviceSelector::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    // Spontaneous events come from the window system, for instance when the window is minimised or
    // restored. They leave the loaded state alone; only a show or hide made by the application
    // changes it.
    if (!event->spontaneous())
        UserControl_Loaded();
}

void DeviceSelector::hideEvent(QHideEvent* event)
{
    QWidget::hideEvent(event);
    if (!event->spontaneous())
        UserControl_Unloaded();
}

void DeviceSelector::UserControl_Loaded()
{
    if (m_loaded)
        return;
    m_loaded = true;
    // Subscribing before OnViewLoaded lets changes made during that call reach the count. The
    // direct call at the end covers changes that happened while the view was unloaded.
    m_listChanges = m_viewModel.FilteredDevices().CollectionChanged().Subscribe(
        [this](const Vt::Lib::CollectionChange&) { DisplayNumberOfDevices(); });
    m_viewModel.OnViewLoaded();
    DisplayNumberOfDevices();
}

void DeviceSelector::UserControl_Unloaded()
{
    if (!m_loaded)
        return;
    m_loaded = false;
    // The reverse of loading: the view model is told first, so list changes it makes in this call
    // are still counted, and the subscription ends after that.
    m_viewModel.OnViewUnloaded();
    m_listChanges.Unsubscribe();
}

// Searches the rows in display order and returns the first match. Children that are not a
// DeviceRow are skipped. The pointer is good only as long as that row stays in the list.
DeviceRow* DeviceSelector::RowOf(std::uint64_t danteId) const
{
    for (QWidget* child : m_rows->Children())
    {
        auto* row = dynamic_cast<DeviceRow*>(child);
        if (row && row->ViewModel()->DeviceDescriptor()->DanteId() == danteId)
            return row;
    }
    return nullptr;
}

void DeviceSelector::DisplayNumberOfDevices()
{
    const std::size_t count = m_viewModel.FilteredDevices().Count();
    m_textStatus->setText(QString::fromStdString(Presentation::CountText(count)));
    // With no device or one the panel is hidden; from two on it is shown.
    m_allRows->setVisible(count > 1);
}

// Reads the slave counts and the master's state as well as the status, but is called for
// cShowUpdateStatusProperty alone. A change in the other values appears here only when that
// property is announced too.
void DeviceSelector::ShowUpdateStatus()
{
    const ViewModels::IDeviceManagerVm& manager = m_deviceManagerVm;
    m_statusText->setText(QString::fromStdString(
        Presentation::StatusText(manager.ShowUpdateStatus(), manager.NumSelectedSlaves(),
                                 manager.NumUpdatedSlaves(), manager.IsMasterUnread())));
    m_update->setEnabled(Presentation::CanUpdateSlaves(manager.IsMasterOpen(), manager.NumSelectedSlaves()));
}

} // namespace Vt::GroupControl::Views
