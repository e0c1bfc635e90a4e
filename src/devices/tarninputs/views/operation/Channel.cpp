/*
 * Builds one channel's strip and ties it to its view model. The constructor makes every part, then
 * takes away those the display options leave out and sets their pointers to null; the later steps
 * test these pointers, so the options must be applied before anything is bound. Mode, gain and
 * name arrive through bindings, a turn of the knob leaves through its own subscription, and the
 * level is pushed in by UpdateMeters. The options are read once, so other options need a new
 * strip.
 */
#include "devices/tarninputs/views/operation/Channel.h"

#include "devices/tarncommon/views/StripLook.h"
#include "vt/controls/Bindings.h"
#include "vt/controls/ElidedLabel.h"
#include "vt/controls/InputControl.h"
#include "vt/controls/Theme.h"
#include "vt/controls/meters/BarMeter.h"
#include "vt/device/views/ViewUtils.h"

#include <QGridLayout>
#include <QLabel>
#include <QVBoxLayout>

namespace Devices::TarnInputs::Views::Operation
{

using TarnCommon::ViewModels::DisplayOptions;
using Vt::Device::Types::AnalogueInputMode;
using Vt::Device::Views::ViewUtils;

// The frame starts without a parent and is handed over by SetContent; the other parts are created
// as its descendants. The meter index is read once, as it depends only on the channel's number.
Channel::Channel(ViewModels::Operation::IFunctionVm& functionVm, ViewModels::Operation::IChannelVm& channelVm,
                 QWidget* parent)
    : ControlPanel(parent), m_functionVm(functionVm), m_channelVm(channelVm),
      m_meterIndex(channelVm.MeterIndex()), m_frame(new QWidget),
      m_chName(new Vt::Controls::ElidedLabel(m_frame)), m_panel(new QWidget(m_frame)),
      m_grid(new QGridLayout(m_panel)), m_controls(new Vt::Controls::InputControl(m_panel)),
      m_meters(new Vt::Controls::BarMeter(m_panel))
{
    setObjectName(QStringLiteral("channel"));
    m_frame->setObjectName(QStringLiteral("frame"));
    m_chName->setObjectName(QStringLiteral("chName"));
    m_panel->setObjectName(QStringLiteral("panel"));
    m_controls->setObjectName(QStringLiteral("controls"));
    m_meters->setObjectName(QStringLiteral("meters"));
    SetMinCaptionHeight(24);
    SetHeaderMargin(QMargins(2, 0, 2, 0));

    m_chName->setAlignment(Qt::AlignHCenter);
    m_chName->setMinimumHeight(18);
    ViewUtils::SetForeground(*m_chName,
                             Vt::Controls::Theme::Application().Brush(QStringLiteral("brushTextDim")));

    TarnCommon::Views::StripLook::SetUp(*m_controls);
    TarnCommon::Views::StripLook::SetUp(*m_meters);

    m_grid->setContentsMargins(0, 0, 0, 0);
    m_grid->setHorizontalSpacing(4);
    m_grid->setVerticalSpacing(8);
    // This is the wide arrangement, controls left and meter right; ApplyDisplayOptions changes it
    // for a narrow strip.
    m_grid->addWidget(m_controls, 0, 0, Qt::AlignTop | Qt::AlignHCenter);
    m_grid->addWidget(m_meters, 0, 1, Qt::AlignTop | Qt::AlignHCenter);

    auto* frameLayout = new QVBoxLayout(m_frame);
    frameLayout->setContentsMargins(4, 4, 4, 6);
    frameLayout->setSpacing(6);
    frameLayout->addWidget(m_chName);
    frameLayout->addWidget(m_panel, 0, Qt::AlignHCenter);
    // Takes up spare height below the parts, so they stay at the top of a tall strip.
    frameLayout->addStretch(1);
    SetContent(m_frame);

    // Must come before the subscription and Bind, which would otherwise attach to parts about to
    // be deleted.
    ApplyDisplayOptions(m_channelVm.DisplayOptions());
    if (m_controls)
    {
        m_valueSubscription = m_controls->OnValueChanged.Subscribe([this](std::int32_t, std::int32_t value)
                                                                   { m_channelVm.SendGainIndex(value); });
    }
    Bind();
}

// Defined here because the header only declares Bindings, and deleting it through the unique_ptr
// needs the full type. The bindings are declared last, so they go first, while the child widgets
// still exist.
Channel::~Channel() = default;

void Channel::ApplyDisplayOptions(DisplayOptions options)
{
    // Takes the pointer by reference so that the member itself becomes null. The part is hidden at
    // once because deleteLater leaves it in place until the event loop runs.
    const auto remove = [](auto*& part)
    {
        part->hide();
        part->deleteLater();
        part = nullptr;
    };
    if (!HasAll(options, DisplayOptions::ChannelNames))
        remove(m_chName);
    if (!HasAll(options, DisplayOptions::Controls))
        remove(m_controls);
    if (!HasAll(options, DisplayOptions::InputMeters))
        remove(m_meters);
    // A strip without controls has nothing to rearrange, so Narrow then changes nothing here.
    if (HasAll(options, DisplayOptions::Narrow) && m_controls)
    {
        // Taken out of cell (0, 0) first, then put in at row 1, column 1, directly under the meter
        // at row 0, column 1.
        m_grid->removeWidget(m_controls);
        m_grid->addWidget(m_controls, 1, 1, Qt::AlignTop | Qt::AlignHCenter);
        // No room for the range texts beside the knob; the value below it tells the gain.
        m_controls->SetShowMinMax(false);
    }
    // Every strip of a page as wide as the others, whatever its mode's range texts need.
    if (m_controls)
        m_controls->setMinimumWidth(TarnCommon::Views::StripLook::Size(
            m_controls->ShowMinMax() ? "stripControlsWidth" : "stripNarrowControlsWidth"));
}

// The lambdas keep references to the view models, which is allowed because those outlive the
// strip.
void Channel::Bind()
{
    m_bindings = std::make_unique<Vt::Controls::Bindings>(*this);
    auto& channel = m_channelVm;
    m_bindings->OneWay(channel, channel.cLabelProperty,
                       [this, &channel] { SetCaption(ViewUtils::ToQString(channel.Label())); });
    // Whether the unit is alive is known to the page's view model, not to the channel, so this
    // binding has a different source from the others.
    m_bindings->OneWay(
        m_functionVm, m_functionVm.cIsAliveProperty,
        [this]
        { SetCaptionBrush(ViewUtils::BoolToBrush(m_functionVm.IsAlive(), "brushTextAlive:brushTextDead")); });
    if (m_chName)
    {
        m_bindings->OneWay(channel, channel.cChannelNameProperty,
                           [this, &channel]
                           { m_chName->SetFullText(ViewUtils::ToQString(channel.ChannelName())); });
    }
    // Line, Mic and Phantom are 1, 2 and 3 in the view model and 0, 1 and 2 in the control. No
    // selection comes back as -1 + 1 = 0, Reserved, which SetAnalogueInputMode turns away.
    if (m_controls)
    {
        // The control counts the modes from 0 (Line); -1 is no selection.
        m_bindings->TwoWay(
            channel, channel.cAnalogueInputModeProperty,
            [this, &channel]
            { m_controls->SetInputModeProperty(static_cast<int>(channel.AnalogueInputMode()) - 1); },
            m_controls, &Vt::Controls::InputControl::InputModeChanged,
            [this, &channel]
            { channel.SetAnalogueInputMode(static_cast<AnalogueInputMode>(m_controls->InputMode() + 1)); });
        // Changes with the mode the device reports, so choosing a mode leaves the knob's scale as
        // it is until the device confirms it.
        m_bindings->OneWay(channel, channel.cPotFormatterProperty,
                           [this, &channel] { m_controls->SetPotFormatter(channel.PotFormatter()); });
        // One way only: the knob's own changes are sent by the subscription made in the
        // constructor.
        m_bindings->OneWay(channel, channel.cGainIndexProperty,
                           [this, &channel] { m_controls->SetValue(channel.GainIndex()); });
    }
}

void Channel::UpdateMeters(std::span<const std::uint8_t> peaks)
{
    // The meter is null when the options leave it out. An index equal to the number of peaks is
    // already past the end, so a short span leaves the meter at its last value.
    if (!m_meters || m_meterIndex < 0 || static_cast<std::size_t>(m_meterIndex) >= peaks.size())
        return;
    m_meters->SetValueL(peaks[static_cast<std::size_t>(m_meterIndex)]);
}

} // namespace Devices::TarnInputs::Views::Operation
