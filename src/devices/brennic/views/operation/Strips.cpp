/*
 * Builds the two kinds of strip and ties them to their view models. The constructors lay out the
 * widgets and subscribe once to the user's moves; SetViewModel then stores the pointer and has
 * Bind connect property names to widget updates. Volume, pan and the talk button travel to the
 * view model through the constructor's subscriptions, whereas the limit switch and the button mode
 * use two-way bindings. Channel binds its widgets one by one, and HpMaster does the same work for
 * three pots from a table of member pointers.
 */
#include "devices/brennic/views/operation/Strips.h"

#include "vt/controls/Bindings.h"
#include "vt/controls/MicroSlider.h"
#include "vt/controls/MultimodeButton.h"
#include "vt/controls/OnOffIndicator.h"
#include "vt/controls/PotControl.h"
#include "vt/device/views/ViewUtils.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

namespace Devices::Brennic::Views::Operation
{

using CompactUnits::Views::Operation::PotGroup;
using CompactUnits::Views::Operation::StripParts;
using Vt::Device::Views::ViewUtils;

namespace
{

// Puts a small lamp and its dimmed caption on one line. The lamp arrives without a parent and is
// given the row, which in turn belongs to the parent passed in, so Qt deletes them together. The
// stretch at the end keeps both at the left.
QWidget* LampRow(Vt::Controls::OnOffIndicator* lamp, const QString& text, QWidget* parent)
{
    auto* row = new QWidget(parent);
    auto* layout = new QHBoxLayout(row);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(4);
    lamp->setParent(row);
    lamp->setFixedSize(11, 11);
    layout->addWidget(lamp);
    auto* label = new QLabel(text, row);
    ViewUtils::SetForeground(*label, StripParts::ThemeBrush("brushTextDim"));
    layout->addWidget(label);
    layout->addStretch(1);
    return row;
}

} // namespace

// The widgets are created without a parent, because the content widget they belong to does not
// exist yet in the initialiser list. Adding them to its layout gives them that parent.
Channel::Channel(QWidget* parent)
    : ControlPanel(parent), m_pot(new PotGroup(true)),
      m_button(StripParts::TalkButton(QStringLiteral("Talk"), nullptr)),
      m_mode(StripParts::ModeSelector(nullptr)), m_presence(new Vt::Controls::OnOffIndicator),
      m_call(new Vt::Controls::OnOffIndicator)
{
    setObjectName(QStringLiteral("channel"));
    m_presence->setObjectName(QStringLiteral("presence"));
    m_call->setObjectName(QStringLiteral("call"));
    m_button->SetLedBrush(StripParts::ThemeBrush("brushLedOn"));
    auto* content = new QWidget;
    auto* column = new QVBoxLayout(content);
    column->setContentsMargins(4, 4, 4, 6);
    column->setSpacing(6);
    column->addWidget(m_pot, 0, Qt::AlignHCenter);
    column->addWidget(m_button);
    column->addWidget(m_mode);
    column->addWidget(LampRow(m_presence, QStringLiteral("Present"), content));
    column->addWidget(LampRow(m_call, QStringLiteral("Call"), content));
    column->addStretch(1);
    StripParts::SetUpStrip(*this, content);

    // These subscriptions are made once and look up m_viewModel at each event. Moves made before a
    // view model is set are dropped, and a later SetViewModel needs no new subscription.
    m_subscriptions.push_back(m_pot->Pot().OnValueChanged.Subscribe(
        [this](std::int32_t id, std::int32_t value)
        {
            if (m_viewModel)
                m_viewModel->OnVolumeChanged(id, value);
        }));
    m_subscriptions.push_back(m_pot->PanSlider()->OnValueChanged.Subscribe(
        [this](std::int32_t id, std::int32_t value)
        {
            if (m_viewModel)
                m_viewModel->OnPanChanged(id, value);
        }));
    m_subscriptions.push_back(m_button->OnChanged.Subscribe(
        [this](std::int32_t id, bool state)
        {
            if (m_viewModel)
                m_viewModel->OnButtonPress(id, state);
        }));
}

Channel::~Channel() = default;

// The strip does not own the view model. The bindings keep referring to it, so it has to live as
// long as they may run.
void Channel::SetViewModel(ViewModels::Operation::IChannelVm* viewModel)
{
    m_viewModel = viewModel;
    if (m_viewModel)
        Bind();
}

void Channel::Bind()
{
    // This must be read before the next line replaces the old bindings. It lets a strip that is
    // given another view model while loaded load the new set at once.
    const bool loaded = m_bindings && m_bindings->IsLoaded();
    m_bindings = std::make_unique<Vt::Controls::Bindings>(*this);
    // A reference to the view model itself, so the lambdas below may capture it by reference and
    // still use it after Bind has returned.
    auto& vm = *m_viewModel;
    auto& b = *m_bindings;
    b.OneTime([this, &vm] { StripParts::SetCaption(*this, ViewUtils::ToQString(vm.Label())); });
    b.OneWay(vm, vm.cIsAliveProperty,
             [this, &vm] { SetCaptionBrush(StripParts::CaptionBrush(vm.IsAlive())); });
    b.OneWay(vm, vm.cVolumeProperty, [this, &vm] { m_pot->Pot().SetValue(vm.Volume()); });
    // The formatters are bound one time because the view model has no property name to announce a
    // change of them.
    b.OneTime([this, &vm] { m_pot->Pot().SetFormatter(vm.PotParams().PotFormatter()); });
    b.OneWay(vm, vm.cPanProperty, [this, &vm] { m_pot->PanSlider()->SetValueProperty(vm.Pan()); });
    b.OneTime([this, &vm] { m_pot->PanSlider()->SetFormatter(vm.PotParams().PanFormatter()); });
    // A local pointer, which the lambdas therefore capture by value; the check box it points to
    // belongs to the pot group.
    QCheckBox* limit = &m_pot->LimitSwitch();
    // A click sends the new limit to the view model, and the state's later notification sets the
    // box again. Qt emits toggled just when the checked state really changes, so an echo of the
    // same value does not send a second time.
    b.TwoWay(
        vm, vm.cIsPotLimitedProperty, [limit, &vm] { limit->setChecked(vm.IsPotLimited()); }, limit,
        &QCheckBox::toggled, [limit, &vm] { vm.SetIsPotLimited(limit->isChecked()); });
    // One property drives two widgets: the limit switch and the mode selector appear and disappear
    // together.
    b.OneWay(vm, vm.cShowSettingsProperty,
             [this, limit, &vm]
             {
                 ViewUtils::SetVisible(*limit, vm.ShowSettings());
                 ViewUtils::SetVisible(*m_mode, vm.ShowSettings());
             });
    b.OneWay(vm, vm.cIsButtonLedLitProperty, [this, &vm] { m_button->SetLedState(vm.IsButtonLedLit()); });
    // The combo box works with positions and the view model with modes, so ModeIndex converts on
    // the way in and ModeAt on the way out. The two have to agree on the order of the entries.
    b.TwoWay(
        vm, vm.cButtonModeProperty,
        [this, &vm] { m_mode->setCurrentIndex(StripParts::ModeIndex(vm.ButtonMode())); }, m_mode,
        &QComboBox::currentIndexChanged,
        [this, &vm]
        {
            // A combo box with nothing selected has index -1, which stands for no mode and must
            // not be sent.
            if (m_mode->currentIndex() >= 0)
                vm.SetButtonMode(StripParts::ModeAt(m_mode->currentIndex()));
        });
    b.OneWay(vm, vm.cIsPresenceLedLitProperty, [this, &vm] { m_presence->SetIsOn(vm.IsPresenceLedLit()); });
    b.OneWay(vm, vm.cIsCallLedLitProperty, [this, &vm] { m_call->SetIsOn(vm.IsCallLedLit()); });
    // Set while shown (the page binds its strips as it is first shown): load at once.
    if (loaded || isVisible())
        b.Load();
}

// Lays out three pot groups side by side, each under its name, and forwards their dials and pan
// sliders to the view model's handlers. The caption is fixed here, unlike a channel's, which comes
// from its view model.
HpMaster::HpMaster(QWidget* parent) : ControlPanel(parent)
{
    setObjectName(QStringLiteral("hpMaster"));
    SetCaption(QStringLiteral("Headphones"));
    auto* content = new QWidget;
    auto* grid = new QGridLayout(content);
    grid->setContentsMargins(4, 4, 4, 6);
    grid->setHorizontalSpacing(10);
    grid->setVerticalSpacing(4);
    // The order has to follow the Pot indices, since column i takes both names[i] and m_pots[i].
    // For i = 2, "Phones" goes to row 0 of column 2 and its pot group to row 1 below it. Another
    // pot would need another name here.
    const QString names[] = {QStringLiteral("Sidetone"), QStringLiteral("Chime"), QStringLiteral("Phones")};
    for (std::size_t i = 0; i < m_pots.size(); ++i)
    {
        auto* name = new QLabel(names[i], content);
        name->setAlignment(Qt::AlignHCenter);
        ViewUtils::SetForeground(*name, StripParts::ThemeBrush("brushTextDim"));
        m_pots[i] = new PotGroup(true, content);
        grid->addWidget(name, 0, static_cast<int>(i));
        grid->addWidget(m_pots[i], 1, static_cast<int>(i), Qt::AlignTop | Qt::AlignHCenter);
    }
    // The dial colours can be set only now, as the loop above creates the groups.
    m_pots[Sidetone]->Pot().SetDialBrush(StripParts::ThemeBrush("brushDialOrange"));
    m_pots[Chime]->Pot().SetDialBrush(StripParts::ThemeBrush("brushDialGreen"));
    m_pots[Headphone]->Pot().SetDialBrush(StripParts::ThemeBrush("brushDialWhite"));
    StripParts::SetUpStrip(*this, content);

    using Vm = ViewModels::Operation::IHpMasterVm;
    // Subscribes one handler to one event. The event is needed just during the call, but the
    // action is copied into the lambda, which outlives it. The view model is looked up when the
    // event fires, so it may still be null now.
    const auto forward = [this](Vt::Lib::Event<std::int32_t, std::int32_t>& event,
                                void (Vm::*action)(std::int32_t, std::int32_t))
    {
        m_subscriptions.push_back(event.Subscribe(
            [this, action](std::int32_t id, std::int32_t value)
            {
                if (m_viewModel)
                    (m_viewModel->*action)(id, value);
            }));
    };
    // Each line must name the same pot on both sides, and agree with the rows in Bind; otherwise
    // turning one dial would change the value shown on another.
    forward(m_pots[Sidetone]->Pot().OnValueChanged, &Vm::OnSidetoneVolumeChanged);
    forward(m_pots[Sidetone]->PanSlider()->OnValueChanged, &Vm::OnSidetonePanChanged);
    forward(m_pots[Chime]->Pot().OnValueChanged, &Vm::OnChimeVolumeChanged);
    forward(m_pots[Chime]->PanSlider()->OnValueChanged, &Vm::OnChimePanChanged);
    forward(m_pots[Headphone]->Pot().OnValueChanged, &Vm::OnHpVolumeChanged);
    forward(m_pots[Headphone]->PanSlider()->OnValueChanged, &Vm::OnHpPanChanged);
}

HpMaster::~HpMaster() = default;

void HpMaster::SetViewModel(ViewModels::Operation::IHpMasterVm* viewModel)
{
    m_viewModel = viewModel;
    if (m_viewModel)
        Bind();
}

void HpMaster::Bind()
{
    // Taken before the old bindings are replaced, for the same reason as in Channel::Bind.
    const bool loaded = m_bindings && m_bindings->IsLoaded();
    m_bindings = std::make_unique<Vt::Controls::Bindings>(*this);
    using Vm = ViewModels::Operation::IHpMasterVm;
    auto& vm = *m_viewModel;
    auto& b = *m_bindings;
    b.OneWay(vm, vm.cIsAliveProperty,
             [this, &vm] { SetCaptionBrush(StripParts::CaptionBrush(vm.IsAlive())); });
    // What one pot needs for binding: its index, and for volume, pan and limit the property name
    // together with the members that read or write it. Member pointers let a single loop serve the
    // three pots.
    struct Row
    {
        Pot pot;
        const char* volume;
        std::int32_t (Vm::*getVolume)() const;
        const char* pan;
        std::int32_t (Vm::*getPan)() const;
        const char* limited;
        bool (Vm::*getLimited)() const;
        void (Vm::*setLimited)(bool);
    };
    // A row must stay with one pot throughout. In the Chime row, raising "ChimeVolume" calls
    // ChimeVolume() and sets the dial of m_pots[Chime].
    const Row rows[] = {
        {Sidetone, vm.cSidetoneVolumeProperty, &Vm::SidetoneVolume, vm.cSidetonePanProperty, &Vm::SidetonePan,
         vm.cIsSidetonePotLimitedProperty, &Vm::IsSidetonePotLimited, &Vm::SetIsSidetonePotLimited},
        {Chime, vm.cChimeVolumeProperty, &Vm::ChimeVolume, vm.cChimePanProperty, &Vm::ChimePan,
         vm.cIsChimePotLimitedProperty, &Vm::IsChimePotLimited, &Vm::SetIsChimePotLimited},
        {Headphone, vm.cHpVolumeProperty, &Vm::HpVolume, vm.cHpPanProperty, &Vm::HpPan,
         vm.cIsHpPotLimitedProperty, &Vm::IsHpPotLimited, &Vm::SetIsHpPotLimited},
    };
    for (const Row& row : rows)
    {
        // The table is gone once Bind returns, so the lambdas copy the group pointer and the
        // member pointers and never hold on to the row.
        PotGroup* group = m_pots[row.pot];
        b.OneWay(vm, row.volume, [group, &vm, get = row.getVolume] { group->Pot().SetValue((vm.*get)()); });
        b.OneTime([group, &vm] { group->Pot().SetFormatter(vm.PotParams().PotFormatter()); });
        b.OneTime([group, &vm] { group->PanSlider()->SetFormatter(vm.PotParams().PanFormatter()); });
        b.OneWay(vm, row.pan,
                 [group, &vm, get = row.getPan] { group->PanSlider()->SetValueProperty((vm.*get)()); });
        QCheckBox* limit = &group->LimitSwitch();
        // Works as the channel's limit switch does, with the getter and setter taken from the row.
        b.TwoWay(
            vm, row.limited, [limit, &vm, get = row.getLimited] { limit->setChecked((vm.*get)()); }, limit,
            &QCheckBox::toggled, [limit, &vm, set = row.setLimited] { (vm.*set)(limit->isChecked()); });
        // The same property is bound once for each pot, so a single ShowSettings notification
        // updates all three limit switches.
        b.OneWay(vm, vm.cShowSettingsProperty,
                 [limit, &vm] { ViewUtils::SetVisible(*limit, vm.ShowSettings()); });
    }
    // Set while shown (the page binds its strips as it is first shown): load at once.
    if (loaded || isVisible())
        b.Load();
}

} // namespace Devices::Brennic::Views::Operation
