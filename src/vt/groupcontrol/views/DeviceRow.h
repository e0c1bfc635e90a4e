#pragma once
// One row of the group control page's device list: the master radio button (the descriptor's
// selection), the slave check box (greyed out on the master's row), the slave's state and its
// last update result as coloured glyphs, and the device's name, bold for the master and the
// slaves, in the colour of a slave's state.
#include "vt/controls/Bindings.h"
#include "vt/groupcontrol/viewmodels/IDeviceVm.h"

#include <QWidget>

#include <functional>
#include <memory>

class QCheckBox;
class QLabel;
class QRadioButton;

namespace Vt::Controls
{
class ElidedLabel;
}

namespace Vt::GroupControl::Views
{

class DeviceRow : public QWidget
{
public:
    using Row = std::shared_ptr<ViewModels::IDeviceVm>;
    using OpenMaster = std::function<void(const Row&)>;

    // openMaster: what ticking the master radio button does.
    DeviceRow(Row row, OpenMaster openMaster, QWidget* parent = nullptr);

    const Row& ViewModel() const { return m_row; }
    QRadioButton* MasterButton() const { return m_master; }
    QCheckBox* SlaveBox() const { return m_slave; }
    QLabel* StateIcon() const { return m_state; }
    QLabel* UpdateIcon() const { return m_update; }
    Vt::Controls::ElidedLabel* NameText() const { return m_name; }

private:
    void ShowMaster();
    void ShowSlaveState();
    void ShowUpdateState();
    void ShowName();

    Row m_row;
    OpenMaster m_openMaster;
    QRadioButton* m_master;
    QCheckBox* m_slave;
    QLabel* m_state;
    QLabel* m_update;
    Vt::Controls::ElidedLabel* m_name;
    Vt::Controls::Bindings m_bindings{*this};
};

} // namespace Vt::GroupControl::Views
