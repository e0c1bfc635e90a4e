/*
 * Shows a voice's chime volume on a pot and sends the user's turns back. The pot is subscribed to
 * once for the widget's life, whereas the bindings are rebuilt whenever another view model is set.
 */
#include "devices/solvane/views/alerter/ChimeSettings.h"

#include "vt/controls/Bindings.h"
#include "vt/controls/PotControl.h"
#include "vt/controls/Theme.h"

#include <QHBoxLayout>
#include <QLabel>

namespace Devices::Solvane::Views::Alerter
{

ChimeSettings::ChimeSettings(QWidget* parent) : QWidget(parent), m_pot(new Vt::Controls::PotControl(this))
{
    setObjectName(QStringLiteral("chimeSettings"));
    m_pot->setObjectName(QStringLiteral("chimePot"));
    const auto& theme = Vt::Controls::Theme::Application();
    m_pot->SetDialBrush(theme.Brush(QStringLiteral("brushDialBlue")));
    m_pot->SetForeground(theme.Brush(QStringLiteral("brushTextNormal")));
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(6);
    layout->addWidget(new QLabel(QStringLiteral("Chime volume (dB)"), this));
    layout->addWidget(m_pot);
    layout->addStretch(1);
    m_potSubscription = m_pot->OnValueChanged.Subscribe(
        [this](std::int32_t, std::int32_t value)
        {
            // The pot outlasts any one view model, so a turn while none is set is dropped.
            if (m_viewModel)
                m_viewModel->SendChimeVolumeIndex(value);
        });
}

ChimeSettings::~ChimeSettings() = default;

// Null detaches the widget. The pointer isn't owned, so it must be replaced or cleared before the
// view model goes.
void ChimeSettings::SetViewModel(ViewModels::Alerter::IVoiceVm* viewModel)
{
    m_viewModel = viewModel;
    // Drops the old bindings first, as their lambdas refer to the previous view model.
    m_bindings.reset();
    if (!m_viewModel)
        return;
    auto& vm = *m_viewModel;
    m_bindings = std::make_unique<Vt::Controls::Bindings>(*this);
    m_bindings->OneTime([this, &vm] { m_pot->SetFormatter(vm.PotFormatter()); });
    m_bindings->OneWay(vm, vm.cChimeVolumeIndexProperty,
                       [this, &vm] { m_pot->SetValue(vm.ChimeVolumeIndex()); });
    // Loads at once only when the widget is already on screen; while it is hidden, this call
    // leaves the bindings unloaded.
    if (isVisible())
        m_bindings->Load();
}

} // namespace Devices::Solvane::Views::Alerter
