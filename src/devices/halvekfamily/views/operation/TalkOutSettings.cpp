/*
 * Builds the panel that takes the talk panels' place while the talk modes are set. The constructor
 * makes and lays out the widgets, then wires them both ways: presses go to the view model by
 * button id, while bindings carry its state to the LEDs, the mode lists and the two switches. What
 * the switches stand for is settled once, from the view model's solo flag query, and their
 * captions and bindings both follow it. The wiring comes last because its callbacks use the
 * finished widgets.
 */
#include "devices/halvekfamily/views/operation/TalkOutSettings.h"

#include "vt/controls/Bindings.h"
#include "vt/controls/MultimodeButton.h"
#include "vt/device/views/ListBindings.h"
#include "vt/device/views/ViewUtils.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QToolButton>

#include <array>
#include <string_view>

namespace Devices::HalvekFamily::Views::Operation
{

using ViewModels::Operation::ITalkOutSettingsVm;
using Vt::Device::Views::ListBindings;
using Vt::Device::Views::ViewUtils;

namespace
{

// Indexed as the button modes are numbered.
constexpr std::array<std::string_view, 6> cModes{"Intelligent", "Momentary", "Latching",
                                                 "Cough",       "Always on", "Always off"};

} // namespace

// The base is constructed before any member, so its two callbacks capture the viewModel parameter
// and not m_viewModel. A captured reference stays bound to the view model itself, so the callbacks
// still work in the base's destructor, when this class's members are gone.
TalkOutSettings::TalkOutSettings(ITalkOutSettingsVm& viewModel,
                                 ViewModels::Operation::INavigationVm& navigator, QWidget* parent)
    : LoadedPanel([&viewModel] { viewModel.OnViewLoaded(); }, [&viewModel] { viewModel.OnViewUnloaded(); },
                  parent),
      m_viewModel(viewModel), m_close(new QToolButton),
      m_button2(PanelParts::TalkButton(QStringLiteral("Team"), "button2", Types::TalkButtonId::Team)),
      m_teamModes(new QComboBox),
      m_button1(PanelParts::TalkButton(QStringLiteral("Me"), "button1", Types::TalkButtonId::Me)),
      m_meModes(new QComboBox)
{
    setObjectName(QStringLiteral("talkOutSettings"));
    ViewUtils::SetUpHeaderButton(*m_close, "buttonClose", QStringLiteral("\u2715"),
                                 QStringLiteral("Back to the talk buttons"));
    AddButton(m_close);
    // The navigator is not kept as a member; the lambda's reference to it lasts as long as the
    // connection, which ends with this panel because the panel is the context object.
    connect(m_close, &QToolButton::clicked, this, [&navigator] { navigator.CloseSettings(); });

    // Asked only once: the captions here and the bindings below must agree, and a later change of
    // the answer would not reach the panel.
    const bool solo = viewModel.HasSoloFlags();
    auto* content = new QWidget;
    auto* grid = new QGridLayout(content);
    grid->setContentsMargins(8, 8, 8, 8);
    grid->setHorizontalSpacing(10);
    grid->setVerticalSpacing(8);
    m_teamModes->setObjectName(QStringLiteral("teamModes"));
    m_meModes->setObjectName(QStringLiteral("meModes"));
    // Without a focus policy neither Tab nor a click moves the keyboard focus to the lists.
    m_teamModes->setFocusPolicy(Qt::NoFocus);
    m_meModes->setFocusPolicy(Qt::NoFocus);
    // Both switches are made here and not in the initializer list, since they need the solo answer
    // and the content widget. The accessors and bindings dereference them, so they must be set
    // before either is used.
    m_first = PanelParts::Switch(solo ? QStringLiteral("Team solo") : QStringLiteral("Mutes Me"), content);
    m_first->setObjectName(QStringLiteral("firstSwitch"));
    m_second = PanelParts::Switch(solo ? QStringLiteral("Me solo") : QStringLiteral("Mutes Talk"), content);
    m_second->setObjectName(QStringLiteral("secondSwitch"));
    grid->addWidget(m_button2, 0, 0);
    grid->addWidget(m_teamModes, 0, 1);
    grid->addWidget(m_button1, 1, 0);
    grid->addWidget(m_meModes, 1, 1);
    grid->addWidget(m_first, 2, 0, 1, 2);
    grid->addWidget(m_second, 3, 0, 1, 2);
    // The empty row 4 takes the spare height and keeps rows 0 to 3 together at the top.
    grid->setRowStretch(4, 1);
    PanelParts::SetUpSettings(*this, QStringLiteral("Talk Settings"), content);

    // One handler serves both buttons, because the event brings the id: pressing Team, button 1,
    // ends in OnButtonPress(1, true).
    const auto press = [this](std::int32_t id, bool state) { m_viewModel.OnButtonPress(id, state); };
    m_button2Subscription = m_button2->OnChanged.Subscribe(press);
    m_button1Subscription = m_button1->OnChanged.Subscribe(press);

    auto& vm = m_viewModel;
    m_bindings = std::make_unique<Vt::Controls::Bindings>(*this);
    auto& b = *m_bindings;
    // One property covers both LEDs, so a change of either reads both again, each by its own
    // button's id.
    b.OneWay(vm, ITalkOutSettingsVm::cIsLedLitProperty,
             [this, &vm]
             {
                 m_button2->SetLedState(vm.IsLedLit(m_button2->Id()));
                 m_button1->SetLedState(vm.IsLedLit(m_button1->Id()));
             });
    // A mode is its position in cModes: Latching stands third, so it is mode 2. Reordering the
    // texts would change which mode a choice sets.
    ListBindings::BindList(
        b, *m_teamModes, vm, ITalkOutSettingsVm::cTeamButtonModeProperty,
        [] { return ListBindings::Labels(cModes); }, [&vm] { return vm.TeamButtonMode(); },
        [&vm](std::int32_t mode) { vm.SetTeamButtonMode(mode); });
    ListBindings::BindList(
        b, *m_meModes, vm, ITalkOutSettingsVm::cMeButtonModeProperty,
        [] { return ListBindings::Labels(cModes); }, [&vm] { return vm.MeButtonMode(); },
        [&vm](std::int32_t mode) { vm.SetMeButtonMode(mode); });
    if (solo)
    {
        ListBindings::BindSwitch(
            b, *m_first, vm, ITalkOutSettingsVm::cIsTeamSoloProperty, [&vm] { return vm.IsTeamSolo(); },
            [&vm](bool on) { vm.SetIsTeamSolo(on); });
        ListBindings::BindSwitch(
            b, *m_second, vm, ITalkOutSettingsVm::cIsMeSoloProperty, [&vm] { return vm.IsMeSolo(); },
            [&vm](bool on) { vm.SetIsMeSolo(on); });
        // Leaving here keeps the mute properties off these boxes; otherwise each box would be
        // bound to two properties at once.
        return;
    }
    ListBindings::BindSwitch(
        b, *m_first, vm, ITalkOutSettingsVm::cMutesMeProperty, [&vm] { return vm.MutesMe(); },
        [&vm](bool on) { vm.SetMutesMe(on); });
    ListBindings::BindSwitch(
        b, *m_second, vm, ITalkOutSettingsVm::cMutesTalkProperty, [&vm] { return vm.MutesTalk(); },
        [&vm](bool on) { vm.SetMutesTalk(on); });
}

// Defined here because the header only declares Bindings, and the unique_ptr needs the complete
// type to delete it.
TalkOutSettings::~TalkOutSettings() = default;

} // namespace Devices::HalvekFamily::Views::Operation
