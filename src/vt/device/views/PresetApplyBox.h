#pragma once
// The apply box of a device's overlay: the chosen preset's name and one check box per preset
// part (the advanced parts behind a button), and applying the checked parts to the device. The
// result shows for at most three seconds, or until the box is tapped. An apply runs alone.
#include "platform/UiTimer.h"
#include "vt/device/viewmodels/IControlPanelVm.h"
#include "vt/device/viewmodels/IPresetsVm.h"
#include "vt/lib/INotifyPropertyChanged.h"
#include "vt/lib/OwnedNotifier.h"
#include "vt/lib/Task.h"

#include <QWidget>

#include <cstdint>
#include <memory>

class QCheckBox;
class QLabel;
class QPushButton;
class QVBoxLayout;

namespace Vt::Controls
{
class Bindings;
}

namespace Vt::Device::Views
{

class PresetApplyBox : public QWidget, public virtual Lib::INotifyPropertyChanged
{
    Q_OBJECT

public:
    static constexpr std::uint32_t cResultMilliseconds = 3000;

    // The name it raises, for the raising and the bindings alike.
    static constexpr const char* cMessageVisibleProperty = "MessageVisible";

    // Both view models outlive the box. The timer comes from timers (the platform's Qt timers
    // when none is given).
    PresetApplyBox(ViewModels::IPresetsVm& presetsVm, ViewModels::IControlPanelVm& navigator,
                   Platform::UiTimerFactory* timers = nullptr, QWidget* parent = nullptr);
    ~PresetApplyBox() override;

    Lib::PropertyChangedEvent& PropertyChanged() const override { return m_notifier.PropertyChanged(); }

    bool MessageVisible() const { return m_messageVisible; }
    bool IsBusy() const { return m_busy; }
    // The part check boxes, normal then advanced; each carries its part type as "Tag".
    std::vector<QCheckBox*> PartBoxes() const;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    void SetMessageVisible(bool value)
    {
        m_notifier.SetAndNotify(m_messageVisible, value, cMessageVisibleProperty);
    }
    void BuildParts();
    Lib::Task<> Ok_Click();
    void ButtonAll_Click();
    void ButtonAdvanced_Click();
    void UserControl_Unloaded();
    void OnTapped();
    void SubscribeTapped(bool subscribe);
    static std::vector<QCheckBox*> Boxes(const QWidget& panel);

    mutable Lib::OwnedNotifier m_notifier{this};
    ViewModels::IPresetPartsVm& m_viewModel;
    ViewModels::IControlPanelVm& m_navigator;
    std::unique_ptr<Platform::UiTimer> m_timer;
    bool m_hasAdvancedParts = false;
    bool m_busy = false;
    bool m_loaded = false;
    bool m_messageVisible = false;
    bool m_tapSubscribed = false;
    QLabel* m_presetName;
    QLabel* m_message;
    QWidget* m_panelNormal;
    QWidget* m_panelAdvanced;
    QPushButton* m_buttonAdvanced;
    QPushButton* m_buttonAll;
    QPushButton* m_buttonOk;
    QPushButton* m_buttonBack;
    std::unique_ptr<Controls::Bindings> m_bindings;
};

} // namespace Vt::Device::Views
