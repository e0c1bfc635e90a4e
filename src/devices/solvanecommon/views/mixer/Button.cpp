/*
 * Shows a mute as an on-screen button with a name below it. The states the button reports go to
 * the view model through a subscription, while the lamp and the name come back through bindings.
 * The lamp is set from IsLedLit and not from the state just reported, so it shows the mute's own
 * answer to a press.
 */
#include "devices/solvanecommon/views/mixer/Button.h"

#include "vt/controls/Bindings.h"
#include "vt/controls/MultimodeButton.h"
#include "vt/controls/Theme.h"
#include "vt/device/views/ViewUtils.h"

#include <QLabel>
#include <QVBoxLayout>

namespace Devices::SolvaneCommon::Views::Mixer
{

using Vt::Device::Views::ViewUtils;

Button::Button(ViewModels::Mixer::IMuteVm& viewModel, QWidget* parent)
    : QWidget(parent), m_viewModel(viewModel), m_button(new Vt::Controls::MultimodeButton(this)),
      m_name(new QLabel(this))
{
    setObjectName(QStringLiteral("buttonMute"));
    m_button->setObjectName(QStringLiteral("button"));
    m_button->SetLedBrush(Vt::Controls::Theme::Application().Brush(QStringLiteral("brushLedOk")));
    m_button->setMinimumSize(52, 26);
    m_name->setObjectName(QStringLiteral("name"));
    m_name->setAlignment(Qt::AlignHCenter);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(2);
    layout->addWidget(m_button, 0, Qt::AlignHCenter);
    layout->addWidget(m_name, 0, Qt::AlignHCenter);

    // Held as a member, the subscription ends before the base class deletes the child button, so
    // no late report reaches a view that is half destroyed.
    m_buttonSubscription =
        m_button->OnChanged.Subscribe([this](std::int32_t, bool state) { m_viewModel.SetIsPressed(state); });
    m_bindings = std::make_unique<Vt::Controls::Bindings>(*this);
    m_bindings->OneWay(m_viewModel, m_viewModel.cIsLedLitProperty,
                       [this] { m_button->SetLedState(m_viewModel.IsLedLit()); });
    m_bindings->OneWay(m_viewModel, m_viewModel.cControllerNameProperty,
                       [this] { m_name->setText(ViewUtils::ToQString(m_viewModel.ControllerName())); });
}

Button::~Button() = default;

} // namespace Devices::SolvaneCommon::Views::Mixer
