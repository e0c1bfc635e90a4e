/*
 * Shows the Me and Team talk buttons and links them to the view model: presses and releases go out
 * with the button's id, and LED states come back through a binding. The header button only asks
 * the navigator to open the talk settings. The constructor does all the work, creating the widgets
 * first and wiring them afterwards.
 */
#include "devices/halvekfamily/views/operation/TalkOutput.h"

#include "devices/halvekfamily/views/operation/PanelParts.h"
#include "vt/controls/Bindings.h"
#include "vt/controls/MultimodeButton.h"
#include "vt/device/views/ViewUtils.h"

#include <QToolButton>
#include <QVBoxLayout>

namespace Devices::HalvekFamily::Views::Operation
{

using Vt::Device::Views::ViewUtils;

// The load callbacks capture the parameter, since the base takes them before m_viewModel is bound.
TalkOutput::TalkOutput(ViewModels::Operation::ITalkOutputVm& viewModel,
                       ViewModels::Operation::INavigationVm& navigator, QWidget* parent)
    : LoadedPanel([&viewModel] { viewModel.OnViewLoaded(); }, [&viewModel] { viewModel.OnViewUnloaded(); },
                  parent),
      m_navigator(navigator), m_viewModel(viewModel), m_settings(new QToolButton),
      m_button2(PanelParts::TalkButton(QStringLiteral("Team"), "button2", Types::TalkButtonId::Team)),
      m_button1(PanelParts::TalkButton(QStringLiteral("Me"), "button1", Types::TalkButtonId::Me))
{
    setObjectName(QStringLiteral("talkOutput"));
    ViewUtils::SetUpHeaderButton(*m_settings, "buttonSettings", QString(QChar(0x2630)),
                                 QStringLiteral("Talk settings"));
    AddButton(m_settings);
    connect(m_settings, &QToolButton::clicked, this, [this] { m_navigator.OpenTalkSettings(); });

    auto* content = new QWidget;
    auto* column = new QVBoxLayout(content);
    column->setContentsMargins(8, 8, 8, 8);
    column->setSpacing(12);
    // TalkButton takes no parent, so the buttons are handed over once the content widget exists;
    // it then owns them.
    m_button1->setParent(content);
    m_button2->setParent(content);
    column->addWidget(m_button1);
    column->addWidget(m_button2);
    // The stretch takes the spare height below the buttons, so they stay at the top.
    column->addStretch(1);
    PanelParts::SetUp(*this, QStringLiteral("Talk"), content);

    // Each button hands its own id, so that Me presses button 0 and Team button 1.
    const auto press = [this](std::int32_t id, bool state) { m_viewModel.OnButtonPress(id, state); };
    m_button1Subscription = m_button1->OnChanged.Subscribe(press);
    m_button2Subscription = m_button2->OnChanged.Subscribe(press);

    m_bindings = std::make_unique<Vt::Controls::Bindings>(*this);
    auto& vm = m_viewModel;
    // The LED property does not say which button changed, so both are read again, each by its id.
    // The LEDs thus follow the view model and not the press itself.
    m_bindings->OneWay(vm, vm.cIsLedLitProperty,
                       [this, &vm]
                       {
                           m_button1->SetLedState(vm.IsLedLit(m_button1->Id()));
                           m_button2->SetLedState(vm.IsLedLit(m_button2->Id()));
                       });
}

// Bindings is a complete type only here, as deleting it requires.
TalkOutput::~TalkOutput() = default;

} // namespace Devices::HalvekFamily::Views::Operation
