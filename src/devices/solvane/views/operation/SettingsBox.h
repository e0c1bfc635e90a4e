#pragma once
// A voice's input settings: the compressor (its type, or on a device of protocol 4 or lower the
// in-line-mode and slow switches), the compressor's switch for a switched-out microphone, and
// the mode and gain locks. Only the user's choices are sent.
#include "devices/solvane/viewmodels/operation/IVoiceVm.h"

#include <QWidget>

#include <memory>

class QCheckBox;
class QComboBox;

namespace Vt::Controls
{
class Bindings;
}

namespace Devices::Solvane::Views::Operation
{

class SettingsBox : public QWidget
{
    Q_OBJECT

public:
    // The view model outlives the box.
    explicit SettingsBox(ViewModels::Operation::IVoiceVm& viewModel, QWidget* parent = nullptr);
    ~SettingsBox() override;

    QComboBox& CompressorTypeList() const { return *m_compressorType; }
    QCheckBox& CompressorInLineModeBox() const { return *m_inLineMode; }
    QCheckBox& CompressorSlowBox() const { return *m_slow; }
    QCheckBox& CompressorSwitchedOutBox() const { return *m_switchedOut; }
    QCheckBox& InputModeLockBox() const { return *m_modeLock; }
    QCheckBox& InputGainLockBox() const { return *m_gainLock; }

private:
    ViewModels::Operation::IVoiceVm& m_viewModel;
    QComboBox* m_compressorType;
    QCheckBox* m_inLineMode;
    QCheckBox* m_slow;
    QCheckBox* m_switchedOut;
    QCheckBox* m_modeLock;
    QCheckBox* m_gainLock;
    std::unique_ptr<Vt::Controls::Bindings> m_bindings;
};

} // namespace Devices::Solvane::Views::Operation
