#pragma once
// The maintenance page's device list: a table of the discovered devices, in discovery's order,
// with a check box in the first column of each device that can be chosen for a firmware update;
// the other rows say there why not. Ticking chooses the device for the update, unticking
// removes it.
#include "vt/updater/viewmodels/IUpdaterVm.h"

#include <QAbstractTableModel>
#include <QWidget>

#include <vector>

class QTableView;

namespace Vt::Updater::Views
{

// The rows of the list over discovery's collection.
class DeviceListModel : public QAbstractTableModel
{
public:
    enum Column
    {
        Choice = 0,
        Name,
        Product,
        Firmware,
        Address,
        NumColumns,
    };

    // The page's view model outlives the model.
    explicit DeviceListModel(ViewModels::IUpdaterVm& updaterVm, QObject* parent = nullptr);

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;
    // A tick or untick of the check box: CheckStateRole of the Choice column.
    bool setData(const QModelIndex& index, const QVariant& value, int role = Qt::EditRole) override;

private:
    const Vt::Discovery::ViewModels::IDiscoveryVm::DescriptorPtr* At(int row) const;
    // Follows each listed entry's own changes (its name, firmware, selection).
    void FollowEntries();

    ViewModels::IUpdaterVm& m_updaterVm;
    Vt::Lib::Subscription m_changes;
    std::vector<Vt::Lib::Subscription> m_entryChanges;
};

class DeviceSelector : public QWidget
{
public:
    explicit DeviceSelector(ViewModels::IUpdaterVm& updaterVm, QWidget* parent = nullptr);

    QTableView* List() const { return m_list; }
    DeviceListModel& Model() const { return *m_model; }

private:
    DeviceListModel* m_model;
    QTableView* m_list;
};

} // namespace Vt::Updater::Views
