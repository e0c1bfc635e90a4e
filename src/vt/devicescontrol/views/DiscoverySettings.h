#pragma once
// The discovery pane: the discovery mode, the demo devices, and the static address list with
// its switch. It has no view model of its own: it binds to the discovery view model and its
// static address list. Adding (Enter in the edit box) and deleting run one after the other; a
// refused text stays in the open box with the reason beside it, and a change the list could
// not save is reported here, so nobody believes it is stored.
#include "vt/controls/Bindings.h"
#include "vt/lib/Event.h"

#include <QWidget>

#include <memory>
#include <string>
#include <vector>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;

// Declared only: moc cannot read the task header behind them.
namespace Vt::Discovery::ViewModels
{
class IDiscoveryVm;
class IStaticIpListVm;
} // namespace Vt::Discovery::ViewModels

namespace Vt::DevicesControl::Views
{

class EditQueue;

class DiscoverySettings : public QWidget
{
    Q_OBJECT

public:
    // Height of one address row, device-independent pixels.
    static constexpr int cRowHeight = 20;

    explicit DiscoverySettings(Discovery::ViewModels::IDiscoveryVm& discoveryVm, QWidget* parent = nullptr);
    ~DiscoverySettings() override;

    // No add or delete is under way (every edit has come back from the list's file).
    bool IsIdle() const;

    // A hidden label in the fault colour for a pane's refusals and failures.
    static QLabel* FaultLabel(const QString& name);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void ResizeIpList();
    void FillIpList();
    void EnableEditBox(bool on);
    void Add_Click();
    bool Edit_Key(int key);
    void Delete_Click();
    void ShowSaved(bool saved);

    Discovery::ViewModels::IDiscoveryVm* m_discoveryVm;
    Discovery::ViewModels::IStaticIpListVm* m_staticIpListVm;
    std::unique_ptr<EditQueue> m_edits;
    QComboBox* m_modeChoice;
    QCheckBox* m_staticSwitch;
    QWidget* m_staticArea;
    QCheckBox* m_demoSwitch;
    QListWidget* m_listView;
    QWidget* m_addDeletePanel;
    QWidget* m_editRow;
    QLineEdit* m_editIp;
    QLabel* m_refusal;
    QPushButton* m_buttonAdd;
    QPushButton* m_buttonDelete;
    QLabel* m_saveError;
    Controls::Bindings m_bindings{*this};
};

} // namespace Vt::DevicesControl::Views
