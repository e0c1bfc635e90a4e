#pragma once
// The list side of the group control page: the product choice, the number of listed devices
// with a refresh button, buttons that tick or untick every row as slave (shown while more than
// one device is listed), the status of the slaves and the update button, and one row per
// listed device of the product.
#include "vt/controls/Bindings.h"
#include "vt/groupcontrol/viewmodels/IDeviceManagerVm.h"
#include "vt/groupcontrol/viewmodels/IDeviceSelectorVm.h"

#include <QWidget>

class QComboBox;
class QLabel;
class QPushButton;
class QToolButton;

namespace Vt::Controls
{
class StackPanel;
}

namespace Vt::GroupControl::Views
{

class DeviceRow;

class DeviceSelector : public QWidget
{
public:
    // Both view models outlive the view.
    DeviceSelector(ViewModels::IDeviceSelectorVm& viewModel, ViewModels::IDeviceManagerVm& deviceManagerVm,
                   QWidget* parent = nullptr);
    ~DeviceSelector() override;

    QComboBox* ProductList() const { return m_productList; }
    QLabel* CountText() const { return m_textStatus; }
    QToolButton* RefreshButton() const { return m_refresh; }
    QWidget* AllRowsPanel() const { return m_allRows; }
    QPushButton* OpenAllButton() const { return m_openAll; }
    QPushButton* CloseAllButton() const { return m_closeAll; }
    QLabel* StatusText() const { return m_statusText; }
    QPushButton* UpdateButton() const { return m_update; }
    Vt::Controls::StackPanel& Rows() const { return *m_rows; }
    ViewModels::IDeviceManagerVm& DeviceManagerVm() const { return m_deviceManagerVm; }
    // The row of a listed device, or null.
    DeviceRow* RowOf(std::uint64_t danteId) const;

    void UserControl_Loaded();
    void UserControl_Unloaded();

protected:
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    void DisplayNumberOfDevices();
    void ShowUpdateStatus();

    ViewModels::IDeviceSelectorVm& m_viewModel;
    ViewModels::IDeviceManagerVm& m_deviceManagerVm;
    QComboBox* m_productList;
    QLabel* m_textStatus;
    QToolButton* m_refresh;
    QWidget* m_allRows;
    QPushButton* m_openAll;
    QPushButton* m_closeAll;
    QLabel* m_statusText;
    QPushButton* m_update;
    Vt::Controls::StackPanel* m_rows;
    bool m_loaded = false;
    Vt::Lib::Subscription m_listChanges;
    Vt::Controls::Bindings m_bindings{*this};
};

} // namespace Vt::GroupControl::Views
