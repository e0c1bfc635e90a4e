#pragma once
// The password box of a device's overlay: entry of the password this controller talks to the
// device with, shown while the device reports a bad password. Enter or OK applies it; the
// field is cleared afterwards (and on Escape, which it leaves to its parents).
#include "vt/device/viewmodels/IControlVm.h"

#include <QWidget>

class QLineEdit;
class QPushButton;

namespace Vt::Device::Views
{

class PasswordBox : public QWidget
{
    Q_OBJECT

public:
    // The view model outlives the box.
    explicit PasswordBox(ViewModels::IControlVm& viewModel, QWidget* parent = nullptr);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    void Panel_Loaded();
    // True when the key was handled.
    bool PasswordBox_KeyDown(int key);
    void ButtonOk_Click();
    void SetPassword();

    ViewModels::IControlVm& m_viewModel;
    QLineEdit* m_boxPassword;
    QPushButton* m_buttonOk;
};

} // namespace Vt::Device::Views
