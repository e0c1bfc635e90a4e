/*
 * Shows a mute as an on-screen button without a caption. The states it reports go to the view
 * model, and the lamp's state comes back through one binding that sets the lamp and its outline
 * together.
 */
#include "devices/solvanecommon/views/mixer/DirectMute.h"

#include "vt/controls/Bindings.h"
#include "vt/controls/MultimodeButton.h"
#include "vt/controls/Theme.h"
#include "vt/device/views/ViewUtils.h"

#include <QVBoxLayout>

namespace Devices::SolvaneCommon::Views::Mixer
{

using Vt::Device::Views::ViewUtils;

DirectMute::DirectMute(ViewModels::Mixer::IMuteVm& viewModel, QWidget* parent)
    : QWidget(parent), m_viewModel(viewModel), m_button(new Vt::Controls::MultimodeButton(this))
{
    setObjectName(QStringLiteral("directMute"));
    m_button->setObjectName(QStringLiteral("button"));
    m_button->SetLedBrush(Vt::Controls::Theme::Application().Brush(QStringLiteral("brushLedOk")));
    m_button->SetLedStrokeThickness(2.0);
    m_button->setMinimumSize(52, 26);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_button, 0, Qt::AlignHCenter);

    // The first argument of the report is not needed, as the view has a single button. The
    // subscription is a member and so ends before the button is deleted.
    m_buttonSubscription =
        m_button->OnChanged.Subscribe([this](std::int32_t, bool state) { m_viewModel.SetIsPressed(state); });
    m_bindings = std::make_unique<Vt::Controls::Bindings>(*this);
    m_bindings->OneWay(m_viewModel, m_viewModel.cIsLedLitProperty,
                       [this]
                       {
                           // Read once for both uses, so the lamp and its outline cannot disagree.
                           const bool lit = m_viewModel.IsLedLit();
                           m_button->SetLedState(lit);
                           m_button->SetLedStrokeBrush(ViewUtils::BoolToBrush(lit, "brushBlack:brushRed"));
                           m_button->setText(QString());
                       });
}

// Defined here because deleting m_bindings needs the full Bindings type, which the header only
// declares.
DirectMute::~DirectMute() = default;

} // namespace Devices::SolvaneCommon::Views::Mixer
