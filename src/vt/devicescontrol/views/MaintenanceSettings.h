#pragma once
// The maintenance pane: the switch of the log pane under the page, the firmware source (the web
// folder firmware comes from, taken on Enter or when the box is left, with the reason beside it
// when it is refused) and the way to the maintenance page. Without a maintenance page the button
// stays disabled: going there would leave the user on an empty window with every device closed.
#include "vt/controls/Bindings.h"

#include <QWidget>

class QCheckBox;
class QLabel;
class QLineEdit;

// Declared only: moc cannot read the task header behind it.
namespace Vt::Common::ViewModels
{
class IMainFrameVm;
}

namespace Vt::DevicesControl::ViewModels
{
class IMaintenanceSettingsVm;
}

namespace Vt::DevicesControl::Views
{

class MaintenanceSettings : public QWidget
{
    Q_OBJECT

public:
    MaintenanceSettings(Common::ViewModels::IMainFrameVm& mainFrame,
                        ViewModels::IMaintenanceSettingsVm& settingsVm, bool hasMaintenancePage = true,
                        QWidget* parent = nullptr);

private:
    void Maintenance_Click();
    void FirmwareBaseUrl_Edited();

    Common::ViewModels::IMainFrameVm* m_mainFrame;
    ViewModels::IMaintenanceSettingsVm* m_settingsVm;
    QCheckBox* m_logPaneSwitch;
    QLineEdit* m_firmwareBaseUrl;
    QLabel* m_refusal;
    Controls::Bindings m_bindings{*this};
};

} // namespace Vt::DevicesControl::Views
