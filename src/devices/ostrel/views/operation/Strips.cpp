/*
 * Builds the channel strips and ties their widgets to view models. The Strip constructor lays out
 * the frame, creates the bindings and sets up the caption, so a derived constructor can then add
 * its parts, connect them and name the ones that follow the settings flag. User input reaches the
 * channel view model through control events, and property changes come back through the bindings.
 * Level data takes a separate path: UpdateMeters passes the peaks to ShowPeaks, which picks out
 * one byte.
 */
#include "devices/ostrel/views/operation/Strips.h"

#include "vt/controls/Bindings.h"
#include "vt/controls/MicroSlider.h"
#include "vt/controls/MultimodeButton.h"
#include "vt/controls/PotControl.h"
#include "vt/controls/meters/BarMeter.h"
#include "vt/device/views/ViewUtils.h"

#include <QCheckBox>
#include <QComboBox>
#include <QHBoxLayout>
#include <QVBoxLayout>

namespace Devices::Ostrel::Views::Operation
{

using CompactUnits::Views::Operation::PotGroup;
using CompactUnits::Views::Operation::StripParts;
using Vt::Device::Views::ViewUtils;

namespace
{

// Shared by the listen and sidetone strips, whose view models both pass as IRxChannelVm. The
// lambdas keep a reference and a raw pointer, so both objects have to outlive the bindings.
void BindLimit(Vt::Controls::Bindings& bindings, ViewModels::Operation::IRxChannelVm& vm, QCheckBox* limit)
{
    bindings.TwoWay(
        vm, vm.cIsPotLimitedProperty, [limit, &vm] { limit->setChecked(vm.IsPotLimited()); }, limit,
        &QCheckBox::toggled, [limit, &vm] { vm.SetIsPotLimited(limit->isChecked()); });
}

} // namespace

Strip::Strip(ViewModels::Operation::IStripVm& stripVm, ViewModels::Operation::IFunctionVm& functionVm,
             bool withMeter, QWidget* parent)
    : ControlPanel(parent), m_functionVm(functionVm), m_meterIndex(stripVm.MeterIndex()), m_parts(new QWidget)
{
    auto* content = new QWidget;
    auto* row = new QHBoxLayout(content);
    row->setContentsMargins(4, 4, 4, 6);
    row->setSpacing(6);
    if (withMeter)
    {
        m_meter = StripParts::Meter(false, content);
        m_meter->setObjectName(QStringLiteral("x_meter"));
        row->addWidget(m_meter, 0, Qt::AlignTop);
    }
    auto* parts = new QVBoxLayout(m_parts);
    parts->setContentsMargins(0, 0, 0, 0);
    parts->setSpacing(6);
    row->addWidget(m_parts, 0, Qt::AlignTop);
    StripParts::SetUpStrip(*this, content);

    m_bindings = std::make_unique<Vt::Controls::Bindings>(*this);
    m_bindings->OneTime([this, &stripVm]
                        { StripParts::SetCaption(*this, ViewUtils::ToQString(stripVm.Label())); });
    m_bindings->OneWay(functionVm, functionVm.cIsAliveProperty,
                       [this, &functionVm]
                       { SetCaptionBrush(StripParts::CaptionBrush(functionVm.IsAlive())); });
}

// Defined here because the header only forward-declares Bindings, and the unique_ptr needs the
// complete type to delete it.
Strip::~Strip() = default;

// Parts stack from top to bottom in call order. The cast holds because the constructor gives
// m_parts a QVBoxLayout.
void Strip::AddPart(QWidget* part)
{
    part->setParent(m_parts);
    static_cast<QVBoxLayout*>(m_parts->layout())->addWidget(part, 0, Qt::AlignHCenter);
}

void Strip::FollowSettings(std::initializer_list<QWidget*> parts)
{
    // The list's backing array ends with the caller's expression, while the binding can run later,
    // so the pointers are copied into a vector that the lambda owns.
    std::vector<QWidget*> shown(parts);
    m_bindings->OneWay(m_functionVm, m_functionVm.cShowSettingsProperty,
                       [this, shown]
                       {
                           for (QWidget* part : shown)
                               ViewUtils::SetVisible(*part, m_functionVm.ShowSettings());
                       });
}

void Strip::ShowPeaks(std::span<const std::uint8_t> peaks)
{
    // A strip without a meter, a negative index or a span that is too short leaves the meter as it
    // was: index 3 needs at least four peaks.
    if (m_meter && m_meterIndex >= 0 && static_cast<std::size_t>(m_meterIndex) < peaks.size())
        m_meter->SetValueL(peaks[static_cast<std::size_t>(m_meterIndex)]);
}

RxChannel::RxChannel(ViewModels::Operation::IRxChannelVm& channelVm,
                     ViewModels::Operation::IFunctionVm& functionVm, QWidget* parent)
    : Strip(channelVm, functionVm, true, parent), m_pot(new PotGroup(false))
{
    setObjectName(QStringLiteral("rxChannel"));
    AddPart(m_pot);
    // Held in a member, the subscription is destroyed before Strip's bindings and before the
    // QWidget base deletes its child widgets.
    m_volumeSubscription = m_pot->Pot().OnValueChanged.Subscribe(
        [&channelVm](std::int32_t id, std::int32_t value) { channelVm.OnVolumeChanged(id, value); });
    auto& b = Bindings();
    b.OneWay(channelVm, channelVm.cVolumeProperty,
             [this, &channelVm] { m_pot->Pot().SetValue(channelVm.Volume()); });
    b.OneTime([this, &functionVm] { m_pot->Pot().SetFormatter(functionVm.PotParams().PotFormatter()); });
    BindLimit(b, channelVm, &m_pot->LimitSwitch());
    FollowSettings({&m_pot->LimitSwitch()});
}

// Built without a meter, so this strip takes no peaks. PotGroup gets true here, unlike on the
// listen strip, and this is the strip that goes on to use PanSlider().
SidetoneChannel::SidetoneChannel(ViewModels::Operation::ISidetoneVm& channelVm,
                                 ViewModels::Operation::IFunctionVm& functionVm, QWidget* parent)
    : Strip(channelVm, functionVm, false, parent), m_pot(new PotGroup(true))
{
    setObjectName(QStringLiteral("sidetoneChannel"));
    AddPart(m_pot);
    m_volumeSubscription = m_pot->Pot().OnValueChanged.Subscribe(
        [&channelVm](std::int32_t id, std::int32_t value) { channelVm.OnVolumeChanged(id, value); });
    m_panSubscription = m_pot->PanSlider()->OnValueChanged.Subscribe(
        [&channelVm](std::int32_t id, std::int32_t value) { channelVm.OnPanChanged(id, value); });
    auto& b = Bindings();
    b.OneWay(channelVm, channelVm.cVolumeProperty,
             [this, &channelVm] { m_pot->Pot().SetValue(channelVm.Volume()); });
    b.OneTime([this, &functionVm] { m_pot->Pot().SetFormatter(functionVm.PotParams().PotFormatter()); });
    b.OneWay(channelVm, channelVm.cPanProperty,
             [this, &channelVm] { m_pot->PanSlider()->SetValueProperty(channelVm.Pan()); });
    b.OneTime([this, &functionVm]
              { m_pot->PanSlider()->SetFormatter(functionVm.PotParams().PanFormatter()); });
    BindLimit(b, channelVm, &m_pot->LimitSwitch());
    FollowSettings({&m_pot->LimitSwitch(), m_pot->PanSlider()});
}

// The widgets are made without a parent; AddPart then puts them under m_parts, which owns them
// from then on.
TxChannel::TxChannel(ViewModels::Operation::ITxChannelVm& channelVm,
                     ViewModels::Operation::IFunctionVm& functionVm, QWidget* parent)
    : Strip(channelVm, functionVm, true, parent),
      m_button(StripParts::TalkButton(QStringLiteral("Talk"), nullptr)),
      m_mode(StripParts::ModeSelector(nullptr)), m_solo(StripParts::Switch(QString(), nullptr))
{
    setObjectName(QStringLiteral("txChannel"));
    m_solo->setObjectName(QStringLiteral("soloSwitch"));
    AddPart(m_button);
    AddPart(m_mode);
    AddPart(m_solo);
    m_button->SetLedBrush(StripParts::ThemeBrush("brushLedOn"));
    m_buttonSubscription = m_button->OnChanged.Subscribe([&channelVm](std::int32_t id, bool state)
                                                         { channelVm.OnButtonPress(id, state); });
    auto& b = Bindings();
    b.OneWay(channelVm, channelVm.cIsLedLitProperty,
             [this, &channelVm] { m_button->SetLedState(channelVm.IsLedLit()); });
    // The combo box position and the view model's mode index may differ, so ModeIndex translates
    // on the way in and ModeAt on the way out.
    b.TwoWay(
        channelVm, channelVm.cButtonModeIndexProperty,
        [this, &channelVm] { m_mode->setCurrentIndex(StripParts::ModeIndex(channelVm.ButtonModeIndex())); },
        m_mode, &QComboBox::currentIndexChanged,
        [this, &channelVm]
        {
            // Qt reports -1 when the combo box has no current item; the test keeps that from
            // reaching ModeAt and the view model.
            if (m_mode->currentIndex() >= 0)
                channelVm.SetButtonModeIndex(StripParts::ModeAt(m_mode->currentIndex()));
        });
    b.OneTime([this, &channelVm] { m_solo->setText(ViewUtils::ToQString(channelVm.SoloModeLabel())); });
    b.TwoWay(
        channelVm, channelVm.cIsSoloModeProperty,
        [this, &channelVm] { m_solo->setChecked(channelVm.IsSoloMode()); }, m_solo, &QCheckBox::toggled,
        [this, &channelVm] { channelVm.SetIsSoloMode(m_solo->isChecked()); });
    // The talk button is left out, so hiding the settings does not hide it.
    FollowSettings({m_mode, m_solo});
}

} // namespace Devices::Ostrel::Views::Operation
