/*
 * Builds one channel's strip from fixed parts, removes those the display options leave out, and
 * binds the remaining ones to the channel's view model. Removal nulls the member pointers, and the
 * later steps use those nulls to tell which parts exist, so options must be applied before
 * binding. Caption colour follows the function's view model and the rest follows the channel's.
 * Meter levels do not go through bindings: they arrive as a span of peaks from which the strip
 * picks its own two.
 */
#include "devices/tarne/views/operation/Channel.h"

#include "devices/tarne/viewmodels/operation/IFunctionVm.h"
#include "vt/controls/Bindings.h"
#include "vt/controls/Theme.h"
#include "vt/controls/meters/DualBarMeter.h"
#include "vt/device/viewmodels/NavigateTo.h"
#include "vt/device/views/ViewUtils.h"

#include <QGridLayout>
#include <QLabel>
#include <QToolButton>

namespace Devices::TarnE::Views::Operation
{

using TarnCommon::ViewModels::DisplayOptions;
using Vt::Device::Types::SelectedInput;
using Vt::Device::Views::ViewUtils;

namespace
{

const Vt::Controls::Theme& Theme()
{
    return Vt::Controls::Theme::Application();
}

// One of the sizes the strips share, in pixels.
int StripSize(const char* key)
{
    return static_cast<int>(Theme().Double(QString::fromLatin1(key)));
}

Vt::Controls::ElidedLabel* NameLabel(const char* name, QWidget* parent)
{
    auto* label = new Vt::Controls::ElidedLabel(parent);
    label->setObjectName(QString::fromLatin1(name));
    label->setAlignment(Qt::AlignHCenter);
    label->setMinimumHeight(16);
    ViewUtils::SetForeground(*label, Theme().Brush(QStringLiteral("brushTextDim")));
    return label;
}

QLabel* MeterLabel(const QString& text, const char* name, QWidget* parent)
{
    auto* label = new QLabel(text, parent);
    label->setObjectName(QString::fromLatin1(name));
    QFont font = label->font();
    // Scaled from the label's own font, so it follows the application's size: 10 points become
    // 8.5.
    font.setPointSizeF(font.pointSizeF() * 0.85);
    label->setFont(font);
    return label;
}

} // namespace

// Members are initialised in the order the class declares them. The frame must stay declared
// before the grid, labels and meter, which take it as their parent in this list.
Channel::Channel(ViewModels::Operation::IChannelVm& channelVm, QWidget* parent)
    : ControlPanel(parent), m_channelVm(channelVm), m_but(new QToolButton), m_frame(new QWidget),
      m_grid(new QGridLayout(m_frame)), m_chNameI(NameLabel("chNameI", m_frame)),
      m_chNameO(NameLabel("chNameO", m_frame)), m_labelI(MeterLabel(QString(), "labelI", m_frame)),
      m_labelO(MeterLabel(QStringLiteral("Out"), "labelO", m_frame)),
      m_meters(new Vt::Controls::DualBarMeter(m_frame))
{
    setObjectName(QStringLiteral("channel"));
    m_frame->setObjectName(QStringLiteral("frame"));
    m_meters->setObjectName(QStringLiteral("meters"));
    SetMinCaptionHeight(24);
    SetHeaderMargin(QMargins(2, 0, 2, 0));

    m_but->setObjectName(QStringLiteral("but"));
    ViewUtils::SetUpHeaderButton(*m_but, "but", QStringLiteral("\u2699"), QStringLiteral("Pair settings"));
    // The button does not open the panel itself. It only runs the navigate command with the
    // Settings target, and the view model decides what follows.
    connect(m_but, &QToolButton::clicked, this,
            [this]
            {
                m_channelVm.CmdNavigate().Execute(
                    Vt::Device::ViewModels::ToTarget(Vt::Device::ViewModels::NavigateTo::Settings));
            });
    AddButton(m_but);

    m_meters->SetBarLength(StripSize("stripMeterLength"));
    m_meters->SetBarWidth(StripSize("stripMeterWidth"));
    m_meters->SetLabelsPosition(Vt::Controls::MeterLabelsPosition::Left);
    m_meters->SetFontSize(9);
    m_meters->SetForeground(Theme().Color(QStringLiteral("brushTextDim")));

    // Names across the top, the meter, and under it the input's label above the output's (the
    // strip stays as narrow as its meter).
    m_grid->setContentsMargins(3, 4, 3, 6);
    m_grid->setVerticalSpacing(3);
    m_grid->addWidget(m_chNameI, 0, 0);
    m_grid->addWidget(m_chNameO, 1, 0);
    m_grid->addWidget(m_meters, 2, 0, Qt::AlignHCenter);
    m_grid->addWidget(m_labelI, 3, 0, Qt::AlignHCenter);
    m_grid->addWidget(m_labelO, 4, 0, Qt::AlignHCenter);
    // Row 5 holds nothing and takes all the spare height, which keeps the parts above it packed at
    // the top.
    m_grid->setRowStretch(5, 1);
    SetContent(m_frame);
    // Every channel of a page as wide as the others, whatever its names.
    setFixedWidth(StripSize("stripMetersWidth"));

    // This must come before Bind(), which skips the parts that are null. In the other order,
    // bindings would be left pointing at widgets about to be deleted.
    ApplyDisplayOptions(m_channelVm.DisplayOptions());
    Bind();
}

Channel::~Channel() = default;

void Channel::ApplyDisplayOptions(DisplayOptions options)
{
    // Takes the pointer by reference so that the member itself becomes null, and is generic
    // because the parts have different types. The widget lives on until the event loop deletes it,
    // so it is taken out of the grid and hidden at once.
    const auto remove = [this](auto*& part)
    {
        m_grid->removeWidget(part);
        part->hide();
        part->deleteLater();
        part = nullptr;
    };
    if (!HasAll(options, DisplayOptions::ChannelNames))
    {
        remove(m_chNameI);
        remove(m_chNameO);
    }
    const bool in = HasAll(options, DisplayOptions::InputMeters);
    const bool out = HasAll(options, DisplayOptions::OutputMeters);
    // Without either group the whole meter goes, labels included. The early return is needed
    // because m_meters is null from here on and the calls below would use it.
    if (!in && !out)
    {
        remove(m_meters);
        remove(m_labelI);
        remove(m_labelO);
        return;
    }
    // Group A carries the input and group B the output, the same assignment that UpdateMeters
    // relies on.
    m_meters->SetHasGroupA(in);
    m_meters->SetHasGroupB(out);
    // A single group: its label alone under the meter.
    if (!in)
        remove(m_labelI);
    if (!out)
        remove(m_labelO);
}

void Channel::Bind()
{
    m_bindings = std::make_unique<Vt::Controls::Bindings>(*this);
    auto& channel = m_channelVm;
    auto& function = channel.FunctionVm();
    // The caption is set once and does not follow later changes of the label.
    m_bindings->OneTime([this, &channel] { SetCaption(ViewUtils::ToQString(channel.Label())); });
    // In the pair of brush names, the one before the colon is used for true and the one after it
    // for false; the lock colours below work the same way.
    m_bindings->OneWay(
        function, function.cIsAliveProperty,
        [this, &function]
        { SetCaptionBrush(ViewUtils::BoolToBrush(function.IsAlive(), "brushTextAlive:brushTextDead")); });
    m_bindings->OneWay(channel, channel.cToolTipProperty,
                       [this, &channel] { setToolTip(ViewUtils::ToQString(channel.ToolTip())); });
    // Both names are removed together under one option, so testing the first also covers the
    // second.
    if (m_chNameI)
    {
        m_bindings->OneWay(channel, channel.cChannelNameIProperty,
                           [this, &channel]
                           { m_chNameI->SetFullText(ViewUtils::ToQString(channel.ChannelNameI())); });
        m_bindings->OneWay(channel, channel.cChannelNameOProperty,
                           [this, &channel]
                           { m_chNameO->SetFullText(ViewUtils::ToQString(channel.ChannelNameO())); });
    }
    // This label was created empty and gets its text only from the binding below. Each label is
    // tested separately, since one can be removed without the other.
    if (m_labelI)
    {
        m_bindings->OneWay(channel, channel.cSelectedInputProperty,
                           [this, &channel]
                           {
                               // Every value other than Digital reads as "Line In".
                               m_labelI->setText(channel.SelectedInput() == SelectedInput::Digital
                                                     ? QStringLiteral("AES3 In")
                                                     : QStringLiteral("Line In"));
                           });
        // Text and colour come from separate properties, so a lock change recolours the label
        // without touching its wording.
        m_bindings->OneWay(channel, channel.cIsInLockedProperty,
                           [this, &channel]
                           {
                               ViewUtils::SetForeground(
                                   *m_labelI, ViewUtils::BoolToBrush(channel.IsInLocked(),
                                                                     "brushTextNormal:brushTextFault"));
                           });
    }
    if (m_labelO)
    {
        m_bindings->OneWay(channel, channel.cIsOutLockedProperty,
                           [this, &channel]
                           {
                               ViewUtils::SetForeground(
                                   *m_labelO, ViewUtils::BoolToBrush(channel.IsOutLocked(),
                                                                     "brushTextNormal:brushTextFault"));
                           });
    }
}

void Channel::UpdateMeters(std::span<const std::uint8_t> peaks)
{
    // With both meter options off there is no meter, and the peaks are ignored.
    if (!m_meters)
        return;
    // An index outside the span reads as level 0 rather than past its end. With 16 peaks, index 15
    // gives the last one, while 16 and -1 give 0; an empty span therefore drops both bars to 0.
    const auto level = [&peaks](std::int32_t index) -> std::uint32_t
    {
        return index >= 0 && static_cast<std::size_t>(index) < peaks.size()
                   ? peaks[static_cast<std::size_t>(index)]
                   : 0;
    };
    // Both values are set whichever groups are on, so no test of the display options is needed
    // here.
    m_meters->SetValueL(level(m_channelVm.MeterIndexI()));
    m_meters->SetValueLB(level(m_channelVm.MeterIndexO()));
}

} // namespace Devices::TarnE::Views::Operation
