/*
 * Shows the level of a monitor's bus on a bar meter, above a button that asks the view model to
 * align with the current bus. The meter is made in the view model's present stereo form and a
 * binding follows later changes. Levels come in through UpdateMeters, which looks up the meter
 * indexes afresh on each call.
 */
#include "devices/orvik/views/mixer/MonitorMeter.h"

#include "vt/controls/Bindings.h"
#include "vt/controls/meters/BarMeter.h"
#include "vt/device/views/ViewUtils.h"

#include <QToolButton>
#include <QVBoxLayout>

namespace Devices::Orvik::Views::Mixer
{

using Vt::Device::Views::ViewUtils;

namespace
{

// An index below zero or past the end reads as 0, so the face drops to 0, where
// MeterControlCluster would keep its old level. With 16 peaks, 15 gives the last level, and -1 and
// 16 both give 0.
std::uint32_t Level(std::span<const std::uint8_t> peaks, std::int32_t index)
{
    return index >= 0 && static_cast<std::size_t>(index) < peaks.size()
               ? peaks[static_cast<std::size_t>(index)]
               : 0u;
}

} // namespace

MonitorMeter::MonitorMeter(ViewModels::Mixer::IMonitorBusVm& viewModel, QWidget* parent)
    : QWidget(parent), m_viewModel(viewModel), m_meters(ViewUtils::StripMeter(viewModel.IsStereo(), this)),
      m_alignButton(new QToolButton(this))
{
    setObjectName(QStringLiteral("monitorMeter"));
    m_meters->setObjectName(QStringLiteral("meters"));
    m_alignButton->setObjectName(QStringLiteral("alignButton"));
    m_alignButton->setText(QStringLiteral("Align"));
    m_alignButton->setToolTip(QStringLiteral("Listen to the bus shown on the page"));
    m_alignButton->setFocusPolicy(Qt::NoFocus);
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(6);
    column->addWidget(m_meters, 1, Qt::AlignHCenter);
    column->addWidget(m_alignButton, 0, Qt::AlignHCenter);

    connect(m_alignButton, &QToolButton::clicked, this, [this] { m_viewModel.AlignCurrentBus(); });
    m_bindings = std::make_unique<Vt::Controls::Bindings>(*this);
    m_bindings->OneWay(m_viewModel, m_viewModel.cIsStereoProperty,
                       [this] { m_meters->SetIsStereo(m_viewModel.IsStereo()); });
}

MonitorMeter::~MonitorMeter() = default;

void MonitorMeter::UpdateMeters(std::span<const std::uint8_t> peaks)
{
    // In mono only the left face is set and the right keeps its last value. No check for
    // visibility is made, so levels are set while hidden too.
    if (m_viewModel.IsStereo())
    {
        m_meters->SetValueL(Level(peaks, m_viewModel.MeterIndexL()));
        m_meters->SetValueR(Level(peaks, m_viewModel.MeterIndexR()));
    }
    else
    {
        m_meters->SetValueL(Level(peaks, m_viewModel.MeterIndexMono()));
    }
}

} // namespace Devices::Orvik::Views::Mixer
