/*
 * Shows a source name, a stereo meter and a button in one panel. The name follows the view model
 * through a binding, while the levels are pushed in from outside through UpdateMeters. The button
 * only asks the navigator to open the game mix and changes nothing in the panel itself.
 */
#include "devices/halvekfamily/views/operation/GameSource.h"

#include "devices/halvekfamily/views/operation/PanelParts.h"
#include "vt/controls/Bindings.h"
#include "vt/controls/meters/BarMeter.h"
#include "vt/device/views/ViewUtils.h"

#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace Devices::HalvekFamily::Views::Operation
{

using Vt::Device::Views::ViewUtils;

// The meter position is read once, here, and stays fixed for the life of the view. The right
// channel is the entry after the left: an index of 10 reads peaks 10 and 11.
GameSource::GameSource(ViewModels::Operation::IGameSourceVm& viewModel,
                       ViewModels::Operation::INavigationVm& navigator, QWidget* parent)
    : LoadedPanel([&viewModel] { viewModel.OnViewLoaded(); }, [&viewModel] { viewModel.OnViewUnloaded(); },
                  parent),
      m_gameSourceVm(viewModel), m_navigator(navigator), m_meterL(viewModel.MeterIndex()),
      m_meterR(viewModel.MeterIndex() + 1),
      m_gameMix(PanelParts::Button(QStringLiteral("Game Mix"), "buttonGameMix", nullptr)), m_name(new QLabel),
      m_meter(PanelParts::Meter(true, nullptr))
{
    setObjectName(QStringLiteral("gameSource"));
    m_name->setObjectName(QStringLiteral("gameSourceName"));
    m_name->setAlignment(Qt::AlignHCenter);
    m_meter->setObjectName(QStringLiteral("x_meter"));
    auto* content = new QWidget;
    auto* column = new QVBoxLayout(content);
    column->setContentsMargins(8, 6, 8, 8);
    column->setSpacing(8);
    column->addWidget(m_name);
    column->addWidget(m_meter, 0, Qt::AlignHCenter);
    column->addStretch(1);
    column->addWidget(m_gameMix);
    PanelParts::SetUp(*this, QStringLiteral("Game"), content);
    connect(m_gameMix, &QPushButton::clicked, this, [this] { m_navigator.OpenGameMix(); });

    m_bindings = std::make_unique<Vt::Controls::Bindings>(*this);
    auto& vm = m_gameSourceVm;
    m_bindings->OneWay(vm, vm.cGameSourceNameProperty,
                       [this, &vm] { m_name->setText(ViewUtils::ToQString(vm.GameSourceName())); });
}

// Kept out of the header, where Bindings is an incomplete type that unique_ptr could not delete.
GameSource::~GameSource() = default;

// Testing the right index covers the left one, which is one lower. With channels at 10 and 11, an
// array of 11 entries leaves the meter unchanged and one of 12 updates it.
void GameSource::UpdateMeters(std::span<const std::uint8_t> peaks)
{
    // The page always hands the whole array; a shorter one is refused, never read past.
    if (m_meterR >= peaks.size())
        return;
    m_meter->SetValueL(peaks[m_meterL]);
    m_meter->SetValueR(peaks[m_meterR]);
}

} // namespace Devices::HalvekFamily::Views::Operation
