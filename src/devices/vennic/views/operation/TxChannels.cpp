/*
 * Builds a strip of four talk buttons and ties each one to its own view model. A press goes
 * through the button's subscription to OnButtonPress; label, LED, mode and mute state come from
 * the view model through the bindings that Bind sets up. Bind can run again when the view model or
 * the set of widgets changes. View models are held by plain pointer or reference, so they have to
 * outlive the widgets.
 */
#include "devices/vennic/views/operation/TxChannels.h"

#include "devices/compactunits/views/operation/StripParts.h"
#include "vt/controls/Bindings.h"
#include "vt/controls/MultimodeButton.h"
#include "vt/device/views/ViewUtils.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QVBoxLayout>

namespace Devices::Vennic::Views::Operation
{

using CompactUnits::Views::Operation::StripParts;
using Vt::Device::Views::ViewUtils;

TalkButton::TalkButton(QWidget* parent)
    : QWidget(parent), m_label(new QLabel(this)),
      m_button(StripParts::TalkButton(QStringLiteral("Talk"), this)), m_mode(StripParts::ModeSelector(this)),
      m_muteSwitch(StripParts::Switch(QStringLiteral("Mute PGM"), this))
{
    setObjectName(QStringLiteral("talkButton"));
    m_label->setObjectName(QStringLiteral("label"));
    m_label->setAlignment(Qt::AlignHCenter);
    m_muteSwitch->setObjectName(QStringLiteral("muteSwitch"));
    auto* panel = new QVBoxLayout(this);
    panel->setContentsMargins(0, 0, 0, 0);
    panel->setSpacing(6);
    panel->addWidget(m_label);
    panel->addWidget(m_button);
    panel->addWidget(m_mode);
    panel->addWidget(m_muteSwitch);
    panel->addStretch(1);
    // The handler reads m_viewModel at the time of the press, so a press before SetViewModel is
    // dropped and a later change of view model needs no new subscription.
    m_buttonSubscription = m_button->OnChanged.Subscribe(
        [this](std::int32_t id, bool state)
        {
            if (m_viewModel)
                m_viewModel->OnButtonPress(id, state);
        });
}

// Defined here because unique_ptr needs the complete Bindings type to delete it.
TalkButton::~TalkButton() = default;

void TalkButton::SetViewModel(ViewModels::Operation::ITxChannelVm* viewModel)
{
    m_viewModel = viewModel;
    if (m_viewModel)
        Bind();
}

void TalkButton::Bind()
{
    // A new set replaces the whole former one, so binding again does not leave two bindings on the
    // same widget.
    m_bindings = std::make_unique<Vt::Controls::Bindings>(*this);
    auto& vm = *m_viewModel;
    m_bindings->OneTime([this, &vm] { m_label->setText(ViewUtils::ToQString(vm.Label())); });
    m_bindings->OneWay(vm, vm.cIsLedLitProperty, [this, &vm] { m_button->SetLedState(vm.IsLedLit()); });
    m_bindings->TwoWay(
        vm, vm.cButtonModeIndexProperty,
        [this, &vm] { m_mode->setCurrentIndex(StripParts::ModeIndex(vm.ButtonModeIndex())); }, m_mode,
        &QComboBox::currentIndexChanged,
        [this, &vm]
        {
            // An index of -1 means that the combo box has no selection, so there is no mode to
            // pass on.
            if (m_mode->currentIndex() >= 0)
                vm.SetButtonModeIndex(StripParts::ModeAt(m_mode->currentIndex()));
        });
    m_bindings->OneWay(vm, vm.cShowSettingsProperty,
                       [this, &vm]
                       {
                           ViewUtils::SetVisible(*m_mode, vm.ShowSettings());
                           if (m_muteSwitch)
                               ViewUtils::SetVisible(*m_muteSwitch, vm.ShowSettings());
                       });
    if (m_muteSwitch)
    {
        // The lambdas hold the switch itself, as SetShowSwitch sets m_muteSwitch to null while
        // these bindings still exist.
        QCheckBox* mute = m_muteSwitch;
        m_bindings->TwoWay(
            vm, vm.cMutesPgmProperty, [mute, &vm] { mute->setChecked(vm.MutesPgm()); }, mute,
            &QCheckBox::toggled, [mute, &vm] { vm.SetMutesPgm(mute->isChecked()); });
    }
}

void TalkButton::SetLedBrush(const QBrush& brush)
{
    m_button->SetLedBrush(brush);
}

void TalkButton::SetShowSwitch(bool show)
{
    if (show || !m_muteSwitch)
        return;
    // deleteLater frees the switch only once control is back in the event loop, so it is hidden at
    // once; the null pointer makes Bind pass over it from here on.
    m_muteSwitch->hide();
    m_muteSwitch->deleteLater();
    m_muteSwitch = nullptr;
    // The binding of the removed switch goes with it.
    if (m_viewModel)
        Bind();
}

TxChannels::TxChannels(ViewModels::Operation::IFunctionVm& functionVm, QWidget* parent)
    : ControlPanel(parent), m_functionVm(functionVm)
{
    setObjectName(QStringLiteral("txChannels"));
    SetCaption(QStringLiteral("Talk"));
    auto* content = new QWidget;
    auto* grid = new QGridLayout(content);
    grid->setObjectName(QStringLiteral("grid"));
    grid->setContentsMargins(4, 4, 4, 6);
    grid->setSpacing(8);
    const auto& vms = m_functionVm.TxChannels();
    for (std::size_t i = 0; i < m_buttons.size(); ++i)
    {
        auto* button = new TalkButton(content);
        // PGM's own button cannot mute PGM.
        button->SetShowSwitch(i != 0);
        button->SetLedBrush(StripParts::ThemeBrush(i == 0 ? "brushLedOk" : "brushLedOn"));
        // Comes after SetShowSwitch, so the first button is bound once, already without its mute
        // switch.
        button->SetViewModel(vms.at(i).get());
        // Two buttons to a row: index 3 goes to row 1, column 1.
        grid->addWidget(button, static_cast<int>(i / 2), static_cast<int>(i % 2), Qt::AlignTop);
        m_buttons[i] = button;
    }
    StripParts::SetUpStrip(*this, content);
    m_bindings = std::make_unique<Vt::Controls::Bindings>(*this);
    m_bindings->OneWay(m_functionVm, m_functionVm.cIsAliveProperty,
                       [this] { SetCaptionBrush(StripParts::CaptionBrush(m_functionVm.IsAlive())); });
}

TxChannels::~TxChannels() = default;

} // namespace Devices::Vennic::Views::Operation
