#pragma once
// The access box of a device's overlay: the switch for exclusive access (written to the view
// model at once) and a short entry in place to give the device a new password. The typed
// password is cleared whenever the entry closes, so no secret stays in the field.
#include "vt/device/viewmodels/IControlVm.h"
#include "vt/lib/INotifyPropertyChanged.h"
#include "vt/lib/OwnedNotifier.h"

#include <QWidget>

#include <memory>
#include <optional>

class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace Vt::Controls
{
class Bindings;
}

namespace Vt::Device::Views
{

class AccessBox : public QWidget, public virtual Lib::INotifyPropertyChanged
{
    Q_OBJECT

public:
    // The view model outlives the box.
    explicit AccessBox(ViewModels::IControlVm& viewModel, QWidget* parent = nullptr);
    ~AccessBox() override;

    static constexpr const char* cIsPasswordOpenProperty = "IsPasswordOpen";

    Lib::PropertyChangedEvent& PropertyChanged() const override { return m_notifier.PropertyChanged(); }

    // Whether the new-password entry is open. Setting no value stores false; a value equal to
    // the stored one raises nothing, anything else raises "IsPasswordOpen".
    bool IsPasswordOpen() const { return m_isPasswordOpen; }
    void SetIsPasswordOpen(std::optional<bool> value);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void ButtonPassword_Click();
    void ButtonOk_Click();
    void ButtonCancel_Click();
    // True when the key was handled.
    bool PasswordBox_KeyDown(int key);
    void SetPassword();
    void ClearPassword();

    ViewModels::IControlVm& m_viewModel;
    Lib::OwnedNotifier m_notifier{this};
    bool m_isPasswordOpen = false;
    QCheckBox* m_switchExclusive;
    QPushButton* m_buttonPassword;
    QWidget* m_entryPanel;
    QLineEdit* m_boxPassword;
    QPushButton* m_buttonOk;
    QPushButton* m_buttonCancel;
    QLabel* m_textPwdChanged;
    std::unique_ptr<Controls::Bindings> m_bindings;
};

} // namespace Vt::Device::Views
