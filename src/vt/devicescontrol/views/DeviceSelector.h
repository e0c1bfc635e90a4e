#pragma once
// The device list pane: one check box per listed device (ticking opens its panel, clearing it
// closes the panel), the filter mode, the name or product filter, refresh, close selected,
// close all, and the number of listed devices. A closed pane shows the check boxes alone, with
// the names as tool tips.
#include "vt/controls/Bindings.h"
#include "vt/devicescontrol/viewmodels/IDeviceSelectorVm.h"

#include <QWidget>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QToolButton;

namespace Vt::Controls
{
class RadioGroup;
class StackPanel;
} // namespace Vt::Controls

namespace Vt::DevicesControl::Views
{

class DeviceSelector : public QWidget
{
public:
    // The view model outlives the view.
    explicit DeviceSelector(ViewModels::IDeviceSelectorVm& viewModel, QWidget* parent = nullptr);
    ~DeviceSelector() override;

    // Visible when the filter is not All and the pane is closed.
    static bool FilterIconVisibility(bool isPaneOpen, Vt::Discovery::ViewModels::DeviceFiltering filtering);

    QLabel* StatusText() const { return m_textStatus; }
    QLabel* NoticeText() const { return m_notice; }
    QLabel* FilterIcon() const { return m_filterIcon; }
    Vt::Controls::RadioGroup* FilterModes() const { return m_filterModes; }
    QLineEdit* NameBox() const { return m_nameBox; }
    QComboBox* ProductList() const { return m_productList; }
    QToolButton* RefreshButton() const { return m_refresh; }
    QPushButton* CloseSelectedButton() const { return m_closeSelected; }
    QPushButton* CloseAllButton() const { return m_closeAll; }
    Vt::Controls::StackPanel& DeviceList() const { return *m_deviceList; }
    // The check box of a listed device, or null.
    QCheckBox* CheckBoxOf(std::uint64_t danteId) const;

    void UserControl_Loaded();
    void UserControl_Unloaded();

protected:
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    QWidget* MakeItem(const ViewModels::IDeviceSelectorVm::DescriptorPtr& descriptor, bool openPane);
    void DisplayNumberOfDevices();
    void ApplyPaneState();
    void ApplyFiltering();
    void CheckBox_Checked(QCheckBox* box, const ViewModels::IDeviceSelectorVm::DescriptorPtr& descriptor);
    static void CheckBox_Unchecked(const ViewModels::IDeviceSelectorVm::DescriptorPtr& descriptor);

    ViewModels::IDeviceSelectorVm& m_viewModel;
    QWidget* m_filterPanel;
    QWidget* m_buttonPanel;
    Vt::Controls::RadioGroup* m_filterModes;
    QLineEdit* m_nameBox;
    QComboBox* m_productList;
    QToolButton* m_refresh;
    QPushButton* m_closeSelected;
    QPushButton* m_closeAll;
    QLabel* m_textStatus;
    QLabel* m_notice;
    QLabel* m_filterIcon;
    Vt::Controls::StackPanel* m_deviceList;
    bool m_loaded = false;
    bool m_templateOpen = false;
    Vt::Lib::Subscription m_listChanges;
    Vt::Controls::Bindings m_bindings{*this};
};

} // namespace Vt::DevicesControl::Views
