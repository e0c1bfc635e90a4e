/*
 * Builds a pot strip and connects it to its channel view model in both directions. Knob movements
 * leave through two subscriptions and are sent to the device state; values return through bindings
 * on the properties the channel raises. Meter levels use neither: ShowPeaks picks the strip's own
 * points out of the span it is given.
 */
#include "devices/vennic/views/operation/PotStrips.h"

#include "vt/controls/Bindings.h"
#include "vt/controls/MicroSlider.h"
#include "vt/controls/PotControl.h"
#include "vt/controls/meters/BarMeter.h"
#include "vt/device/views/ViewUtils.h"

#include <QCheckBox>
#include <QHBoxLayout>

namespace Devices::Vennic::Views::Operation
{

using CompactUnits::Views::Operation::PotGroup;
using CompactUnits::Views::Operation::StripParts;
using Vt::Device::Views::ViewUtils;

// m_meterIndex is read from m_channelVm, so the channel must stay declared before it in the class.
PotStrip::PotStrip(std::int32_t index, ViewModels::Operation::IFunctionVm& functionVm, int meterFaces,
                   QWidget* parent)
    : ControlPanel(parent), m_functionVm(functionVm), m_channelVm(functionVm.GetRxChannel(index)),
      m_meterIndex(m_channelVm.MeterIndex()), m_pot(new PotGroup(true))
{
    setObjectName(QStringLiteral("potStrip"));
    auto* content = new QWidget;
    auto* row = new QHBoxLayout(content);
    row->setContentsMargins(4, 4, 4, 6);
    row->setSpacing(6);
    if (meterFaces > 0)
    {
        m_meter = StripParts::Meter(meterFaces == 2, content);
        m_meter->setObjectName(meterFaces == 2 ? QStringLiteral("meter") : QStringLiteral("x_meter"));
        row->addWidget(m_meter, 0, Qt::AlignTop);
    }
    // The pot group was created without a parent; adding it to this layout makes content its Qt
    // parent, which then owns it.
    row->addWidget(m_pot, 0, Qt::AlignTop);
    StripParts::SetUpStrip(*this, content);

    auto& channel = m_channelVm;
    // channel refers to the view model itself, so capturing it by reference stays valid after the
    // constructor returns.
    m_volumeSubscription = m_pot->Pot().OnValueChanged.Subscribe(
        [&channel](std::int32_t id, std::int32_t value) { channel.OnVolumeChanged(id, value); });
    m_panSubscription = m_pot->PanSlider()->OnValueChanged.Subscribe(
        [&channel](std::int32_t id, std::int32_t value) { channel.OnPanChanged(id, value); });

    m_bindings = std::make_unique<Vt::Controls::Bindings>(*this);
    auto& function = m_functionVm;
    m_bindings->OneTime([this, &channel]
                        { StripParts::SetCaption(*this, ViewUtils::ToQString(channel.Label())); });
    // Bound to the page's view model because a channel has no alive state of its own.
    m_bindings->OneWay(function, function.cIsAliveProperty,
                       [this, &function] { SetCaptionBrush(StripParts::CaptionBrush(function.IsAlive())); });
    m_bindings->OneTime([this, &function]
                        { m_pot->Pot().SetFormatter(function.PotParams().PotFormatter()); });
    m_bindings->OneWay(channel, channel.cVolumeProperty,
                       [this, &channel] { m_pot->Pot().SetValue(channel.Volume()); });
    m_bindings->OneTime([this, &function]
                        { m_pot->PanSlider()->SetFormatter(function.PotParams().PanFormatter()); });
    m_bindings->OneWay(channel, channel.cPanProperty,
                       [this, &channel] { m_pot->PanSlider()->SetValueProperty(channel.Pan()); });
    QCheckBox* limit = &m_pot->LimitSwitch();
    // Any mode but 0 shows as checked, yet a toggle sends only 0 or 1: a pot in mode 3 that is
    // switched off and on again ends in mode 1.
    m_bindings->TwoWay(
        channel, channel.cIsPotLimitedProperty,
        [limit, &channel] { limit->setChecked(channel.IsPotLimited()); }, limit, &QCheckBox::toggled,
        [limit, &channel] { channel.SetIsPotLimited(limit->isChecked()); });
    m_bindings->OneWay(channel, channel.cShowSettingsProperty,
                       [limit, &channel] { ViewUtils::SetVisible(*limit, channel.ShowSettings()); });
}

// Defined here because the header only forward-declares Bindings, and unique_ptr needs the
// complete type to delete it.
PotStrip::~PotStrip() = default;

void PotStrip::SetPotBrush(const QBrush& brush)
{
    m_pot->Pot().SetDialBrush(brush);
}

void PotStrip::ShowPeaks(std::span<const std::uint8_t> peaks)
{
    // A strip built with meterFaces 0 has no meter to update. A negative point must be refused
    // before the cast, which would make it a huge index.
    if (!m_meter || m_meterIndex < 0)
        return;
    const auto at = static_cast<std::size_t>(m_meterIndex);
    if (at < peaks.size())
        m_meter->SetValueL(peaks[at]);
    // Each bar has its own bounds check, so a short span leaves a bar unchanged instead of being
    // read past its end. With the headphone's point 2, left shows peaks[2] and right peaks[3];
    // given only three peaks, just the left one is updated.
    if (m_meter->IsStereo() && at + 1 < peaks.size())
        m_meter->SetValueR(peaks[at + 1]);
}

} // namespace Devices::Vennic::Views::Operation
