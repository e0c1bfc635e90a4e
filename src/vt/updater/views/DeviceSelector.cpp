/*
 * Shows discovery's filtered devices as a table in which ticking a row's box chooses that device
 * for the update. The model keeps no copy of the rows: each question about a row is answered from
 * the live collection through At, and RefusalOf decides there whether the row has a box. A change
 * of the collection resets the whole model and renews the subscriptions to its entries, while a
 * change of one entry repaints just its row. A tick travels the other way, through setData to
 * SelectForUpdate on the page's view model.
 */
#include "vt/updater/views/DeviceSelector.h"

#include "vt/common/Endpoint.h"
#include "vt/controls/Theme.h"
#include "vt/lib/TextEscape.h"
#include "vt/updater/viewmodels/ChoiceRefusal.h"
#include "vt/updater/views/Presentation.h"

#include <QHeaderView>
#include <QTableView>
#include <QVBoxLayout>

namespace Vt::Updater::Views
{

namespace
{

// The two upper fields hold 4 bits each, so the highest text is "15.15.255". For example 0x1234
// gives 0x1234 >> 12 = 1, 0x12 & 0xF = 2 and 0x34 = 52, shown as "1.2.52".
QString VersionText(std::uint16_t shortVersion)
{
    // major 4 bits, minor 4 bits, patch 8 bits
    return QStringLiteral("%1.%2.%3")
        .arg(shortVersion >> 12)
        .arg((shortVersion >> 8) & 0xF)
        .arg(shortVersion & 0xFF);
}

} // namespace

DeviceListModel::DeviceListModel(ViewModels::IUpdaterVm& updaterVm, QObject* parent)
    : QAbstractTableModel(parent), m_updaterVm(updaterVm)
{
    // Discovery announces every change on the UI thread, after it was made: the rows are
    // simply read again.
    m_changes = m_updaterVm.DiscoveryVm().FilteredDevices().CollectionChanged().Subscribe(
        [this](const Vt::Lib::CollectionChange&)
        {
            beginResetModel();
            endResetModel();
            // The entries themselves may be others now, so the old subscriptions are exchanged for
            // new ones.
            FollowEntries();
        });
    FollowEntries();
}

void DeviceListModel::FollowEntries()
{
    m_entryChanges.clear();
    const auto& items = m_updaterVm.DiscoveryVm().FilteredDevices().Items();
    for (const auto& descriptor : items)
    {
        if (!descriptor)
            continue;
        // The raw pointer is only compared, never dereferenced, so an entry that has left the list
        // simply matches no row. The row is searched for at each change because it may have moved
        // since the subscription.
        const Vt::Device::ViewModels::IDeviceDescriptorVm* entry = descriptor.get();
        m_entryChanges.push_back(descriptor->PropertyChanged().Subscribe(
            [this, entry](std::string_view)
            {
                const auto& now = m_updaterVm.DiscoveryVm().FilteredDevices().Items();
                for (std::size_t row = 0; row < now.size(); ++row)
                {
                    if (now[row].get() == entry)
                        emit dataChanged(index(static_cast<int>(row), 0),
                                         index(static_cast<int>(row), NumColumns - 1));
                }
            }));
    }
}

// Gives null for a row out of range, such as the -1 of an invalid index, and for an empty entry.
// The pointer leads into the collection itself and holds only until the collection changes.
const Vt::Discovery::ViewModels::IDiscoveryVm::DescriptorPtr* DeviceListModel::At(int row) const
{
    const auto& items = m_updaterVm.DiscoveryVm().FilteredDevices().Items();
    if (row < 0 || static_cast<std::size_t>(row) >= items.size() || !items[static_cast<std::size_t>(row)])
        return nullptr;
    return &items[static_cast<std::size_t>(row)];
}

int DeviceListModel::rowCount(const QModelIndex& parent) const
{
    // A valid parent means a cell, and the cells of a flat table have no children. Empty entries
    // count as rows too; data and flags offer nothing for them.
    return parent.isValid() ? 0 : static_cast<int>(m_updaterVm.DiscoveryVm().FilteredDevices().Count());
}

int DeviceListModel::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : NumColumns;
}

QVariant DeviceListModel::data(const QModelIndex& index, int role) const
{
    const auto* entry = At(index.row());
    if (!entry)
        return {};
    const auto& descriptor = **entry;
    const ViewModels::ChoiceRefusal refusal = ViewModels::RefusalOf(descriptor);
    // Why the row has no check box: beside it, and as the tool tip of the whole row.
    if (role == Qt::ToolTipRole)
        return refusal == ViewModels::ChoiceRefusal::None ? QVariant() : Presentation::RefusalText(refusal);
    if (index.column() == Choice)
    {
        // A row that cannot be chosen returns no check state, so the table draws no box; its
        // display text gives the reason instead. For a row that can be chosen that text is empty.
        if (role == Qt::CheckStateRole && refusal == ViewModels::ChoiceRefusal::None)
            return descriptor.IsSelected() ? Qt::Checked : Qt::Unchecked;
        if (role == Qt::DisplayRole)
            return Presentation::RefusalText(refusal);
        return {};
    }
    if (role != Qt::DisplayRole)
        return {};
    switch (index.column())
    {
    case Name:
        return QString::fromStdString(Vt::Lib::TextEscape::Inert(descriptor.FriendlyName()));
    case Product:
    {
        const auto product = descriptor.ProductInfo();
        return product ? QString::fromStdString(product->ProductName()) : QString();
    }
    case Firmware:
        return VersionText(descriptor.DfuVersion());
    case Address:
        return QString::fromStdString(descriptor.UnicastEp0().IpString());
    default:
        return {};
    }
}

QVariant DeviceListModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole)
        return {};
    switch (section)
    {
    case Choice:
        return QString();
    case Name:
        return QStringLiteral("Device");
    case Product:
        return QStringLiteral("Product");
    case Firmware:
        return QStringLiteral("Firmware");
    case Address:
        return QStringLiteral("Address");
    default:
        return {};
    }
}

Qt::ItemFlags DeviceListModel::flags(const QModelIndex& index) const
{
    const auto* entry = At(index.row());
    if (!entry)
        return Qt::NoItemFlags;
    Qt::ItemFlags flags = Qt::ItemIsEnabled | Qt::ItemIsSelectable;
    if (index.column() == Choice && ViewModels::RefusalOf(**entry) == ViewModels::ChoiceRefusal::None)
        flags |= Qt::ItemIsUserCheckable;
    return flags;
}

bool DeviceListModel::setData(const QModelIndex& index, const QVariant& value, int role)
{
    // The refusal is asked again because the device may have changed since its box was drawn. Any
    // value but Checked counts as an untick.
    const auto* entry = At(index.row());
    if (!entry || index.column() != Choice || role != Qt::CheckStateRole ||
        ViewModels::RefusalOf(**entry) != ViewModels::ChoiceRefusal::None)
        return false;
    const auto descriptor = *entry; // the list may change under the call
    m_updaterVm.SelectForUpdate(descriptor, value.value<Qt::CheckState>() == Qt::Checked);
    emit dataChanged(index, index, {Qt::CheckStateRole});
    return true;
}

DeviceSelector::DeviceSelector(ViewModels::IUpdaterVm& updaterVm, QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("DeviceSelector"));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    m_model = new DeviceListModel(updaterVm, this);
    m_list = new QTableView(this);
    m_list->setObjectName(QStringLiteral("list"));
    m_list->setModel(m_model);
    m_list->setSelectionMode(QAbstractItemView::NoSelection);
    // This keeps text editors from opening, yet a click on a check box still works: the item
    // delegate handles it and calls setData.
    m_list->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_list->setShowGrid(false);
    m_list->verticalHeader()->hide();
    m_list->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    // The exception for Name follows the general mode, which would overwrite it, and both follow
    // setModel, since a section must exist before it gets a mode of its own.
    m_list->horizontalHeader()->setSectionResizeMode(DeviceListModel::Name, QHeaderView::Stretch);
    // The style draws a check box's outline from the window colour, which the dark theme makes
    // all but invisible on the list's ground: an empty box must show where to click.
    QPalette palette = m_list->palette();
    palette.setColor(QPalette::Window,
                     Controls::Theme::Application().Color(QStringLiteral("brushTextDisabled")));
    m_list->setPalette(palette);
    layout->addWidget(m_list);
}

} // namespace Vt::Updater::Views
