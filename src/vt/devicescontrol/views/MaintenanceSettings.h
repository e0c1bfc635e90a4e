#pragma once
// The maintenance pane: the switch of the log pane under the page and the way to the
// maintenance page. Until the program has a maintenance page the button stays disabled: going
// there would leave the user on an empty window with every device closed.
#include "vt/controls/Bindings.h"

#include <QWidget>

class QCheckBox;

// Declared only: moc cannot read the task header behind it.
namespace Vt::Common::ViewModels
{
class IMainFrameVm;
}

namespace Vt::DevicesControl::Views
{

class MaintenanceSettings : public QWidget
{
    Q_OBJECT

public:
    explicit MaintenanceSettings(Common::ViewModels::IMainFrameVm& mainFrame, bool hasMaintenancePage = true,
                                 QWidget* parent = nullptr);

private:
    void Maintenance_Click();

    Common::ViewModels::IMainFrameVm* m_mainFrame;
    QCheckBox* m_logPaneSwitch;
    Controls::Bindings m_bindings{*this};
};

} // namespace Vt::DevicesControl::Views
