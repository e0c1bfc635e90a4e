#pragma once
// Vennic's talk buttons: TalkButton is one button with its label, LED, mode selector and
// PGM-mute switch; TxChannels holds the four, in button order. A button's mode selector and
// mute switch follow its ShowSettings; ShowSwitch(false) takes the mute switch away for good.
#include "devices/vennic/viewmodels/operation/IFunctionVm.h"
#include "vt/controls/ControlPanel.h"

#include <QWidget>

#include <array>
#include <memory>

class QCheckBox;
class QComboBox;
class QLabel;

namespace Vt::Controls
{
class Bindings;
class MultimodeButton;
} // namespace Vt::Controls

namespace Devices::Vennic::Views::Operation
{

class TalkButton : public QWidget
{
    Q_OBJECT

public:
    explicit TalkButton(QWidget* parent = nullptr);
    ~TalkButton() override;

    ViewModels::Operation::ITxChannelVm* ViewModel() const { return m_viewModel; }
    // The view model outlives the button; set before the button is first shown.
    void SetViewModel(ViewModels::Operation::ITxChannelVm* viewModel);
    void SetLedBrush(const QBrush& brush);
    void SetShowSwitch(bool show);

    Vt::Controls::MultimodeButton& Button() const { return *m_button; }
    QComboBox& ModeSelector() const { return *m_mode; }
    // Null once ShowSwitch(false) took it away.
    QCheckBox* MuteSwitch() const { return m_muteSwitch; }

private:
    void Bind();

    ViewModels::Operation::ITxChannelVm* m_viewModel = nullptr;
    QLabel* m_label;
    Vt::Controls::MultimodeButton* m_button;
    QComboBox* m_mode;
    QCheckBox* m_muteSwitch;
    Vt::Lib::Subscription m_buttonSubscription;
    std::unique_ptr<Vt::Controls::Bindings> m_bindings;
};

class TxChannels : public Vt::Controls::ControlPanel
{
    Q_OBJECT

public:
    // The page's view model outlives the strip; it has at least four talk buttons.
    explicit TxChannels(ViewModels::Operation::IFunctionVm& functionVm, QWidget* parent = nullptr);
    ~TxChannels() override;

    TalkButton& Button(std::size_t index) const { return *m_buttons.at(index); }

private:
    ViewModels::Operation::IFunctionVm& m_functionVm;
    std::array<TalkButton*, 4> m_buttons{};
    std::unique_ptr<Vt::Controls::Bindings> m_bindings;
};

} // namespace Devices::Vennic::Views::Operation
