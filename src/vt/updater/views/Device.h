#pragma once
// One chosen device's panel: its name in the alive or dead colour, its state, why it failed or
// that it resends, the progress while it updates, and the password box while it refuses the password. Enter
// hands the typed password to the device; the box keeps it, masked.
#include "vt/controls/Bindings.h"
#include "vt/controls/ControlPanel.h"
#include "vt/updater/viewmodels/IDeviceVm.h"

class QLabel;
class QLineEdit;
class QProgressBar;

namespace Vt::Updater::Views
{

class Device : public Vt::Controls::ControlPanel
{
public:
    // The view model outlives the view.
    explicit Device(ViewModels::IDeviceVm& viewModel, QWidget* parent = nullptr);

    QLabel* StateText() const { return m_stateText; }
    QLabel* DetailText() const { return m_detailText; }
    QWidget* ProgressGroup() const { return m_progressGroup; }
    QLabel* PercentText() const { return m_percentText; }
    QProgressBar* ProgressBar() const { return m_progressBar; }
    QLineEdit* PasswordBox() const { return m_boxPassword; }

protected:
    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void ShowDetail();

    ViewModels::IDeviceVm& m_viewModel;
    QLabel* m_stateText;
    QLabel* m_detailText;
    QWidget* m_progressGroup;
    QLabel* m_percentText;
    QProgressBar* m_progressBar;
    QLineEdit* m_boxPassword;
    Vt::Controls::Bindings m_bindings{*this};
};

} // namespace Vt::Updater::Views
