/*
 * Sets a bar meter beside a strip's controls and moves levels from the page's shared peaks into
 * it. A binding keeps the meter's stereo form in step with the view model, while UpdateMeters asks
 * the view model on each call which entries to read. The show and hide events switch m_ready,
 * which gates UpdateMeters.
 */
#include "devices/orvik/views/mixer/MeterControlCluster.h"

#include "devices/solvanecommon/views/mixer/ControlCluster.h"
#include "vt/controls/Bindings.h"
#include "vt/controls/Theme.h"
#include "vt/controls/meters/BarMeter.h"

#include <QHBoxLayout>

namespace Devices::Orvik::Views::Mixer
{

MeterControlCluster::MeterControlCluster(ViewModels::Mixer::IStripVm& viewModel,
                                         Vt::Common::Views::IViewFactory& viewFactory, QWidget* parent)
    : QWidget(parent), m_viewModel(viewModel),
      m_controls(new SolvaneCommon::Views::Mixer::ControlCluster(viewModel, viewFactory, this)),
      m_meters(new Vt::Controls::BarMeter(this))
{
    setObjectName(QStringLiteral("meterControlCluster"));
    m_meters->setObjectName(QStringLiteral("meters"));
    const auto& theme = Vt::Controls::Theme::Application();
    m_meters->SetBarLength(theme.Double(QStringLiteral("stripMeterLength")));
    // Three quarters of the theme's width: 8 would give 6.
    m_meters->SetBarWidth(theme.Double(QStringLiteral("stripMeterWidth")) * 0.75);

    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(2);
    layout->addWidget(m_meters, 0, Qt::AlignTop);
    layout->addWidget(m_controls, 1);

    m_bindings = std::make_unique<Vt::Controls::Bindings>(*this);
    m_bindings->OneWay(m_viewModel, ViewModels::Mixer::IStripVm::cIsStereoProperty,
                       [this] { m_meters->SetIsStereo(m_viewModel.IsStereo()); });
}

MeterControlCluster::~MeterControlCluster() = default;

void MeterControlCluster::UpdateMeters(std::span<const std::uint8_t> peaks)
{
    if (!m_ready)
        return;
    // The index is unsigned, so one upper bound is enough: with 16 peaks, 15 is applied and 16
    // skipped, and a negative index would wrap to a huge value and be skipped too.
    const auto set = [&peaks](std::uint32_t index, auto apply)
    {
        if (index < peaks.size())
            apply(peaks[index]);
    };
    if (m_viewModel.IsStereo())
    {
        set(m_viewModel.MeterIndexL(), [this](std::uint8_t level) { m_meters->SetValueL(level); });
        set(m_viewModel.MeterIndexR(), [this](std::uint8_t level) { m_meters->SetValueR(level); });
    }
    else
    {
        set(m_viewModel.MeterIndexMono(), [this](std::uint8_t level) { m_meters->SetValueL(level); });
    }
}

void MeterControlCluster::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    m_ready = true;
}

void MeterControlCluster::hideEvent(QHideEvent* event)
{
    // Cleared before the base handler, the mirror of showEvent. Qt also sends both events when an
    // ancestor is shown or hidden, so hiding the whole page stops the meter too.
    m_ready = false;
    QWidget::hideEvent(event);
}

} // namespace Devices::Orvik::Views::Mixer
