/*
 * Builds and runs the widgets that the views of a channel pair share, for one stereo channel or
 * two mono ones. Construction goes in a fixed order: build every element, remove what the display
 * options leave out, subscribe to the gain controls, then bind. The later steps test the element
 * pointers for null, so removal has to come before them. Afterwards values reach the widgets
 * through the bindings, user input goes back to the pair's view model, and the levels arrive
 * separately through UpdateMeters.
 */
#include "devices/tarnd/views/operation/PairElements.h"

#include "devices/tarncommon/views/StripLook.h"
#include "vt/controls/Bindings.h"
#include "vt/controls/ControlPanel.h"
#include "vt/controls/ElidedLabel.h"
#include "vt/controls/InputControl.h"
#include "vt/controls/Theme.h"
#include "vt/controls/meters/DualBarMeter.h"
#include "vt/device/views/ViewUtils.h"

#include <QGridLayout>
#include <QToolButton>
#include <QVBoxLayout>

namespace Devices::TarnD::Views::Operation
{

using TarnCommon::ViewModels::DisplayOptions;
using ViewModels::Operation::IChannelPairVm;
using Vt::Device::Views::ViewUtils;

namespace
{

// Takes the element out of its grid for good: it is never shown again by this view.
template <typename T> void Remove(T*& element)
{
    // Elements may be missing from the start, such as the input control in the digital views.
    if (!element)
        return;
    // Hidden at once, so the layout stops giving it room; the deletion itself waits for the event
    // loop.
    element->hide();
    element->deleteLater();
    // The parameter is a reference to the pointer, so this clears the field in Channel. The
    // bindings and UpdateMeters rely on that null to skip the element.
    element = nullptr;
}

// Joins the two sides with a blank line between them: "A" and "B" give "A", an empty line, "B".
// With both empty the result is empty too, since the separator alone would count as a text and
// bring up a blank tool tip.
std::string PairToolTip(const IChannelPairVm& vm)
{
    if (vm.ToolTip_L().empty() && vm.ToolTip_R().empty())
        return {};
    return vm.ToolTip_L() + "\n\n" + vm.ToolTip_R();
}

} // namespace

PairElements::PairElements(QWidget& view, IChannelPairVm& viewModel, bool analogue,
                           std::vector<Vt::Controls::ControlPanel*> captionFrames)
    : m_channelPairVm(viewModel), m_functionVm(viewModel.FunctionVm()),
      m_meterIndices(viewModel.GetMeterIndices()), m_analogue(analogue)
{
    // Taken from the number of frames, because IsStereo() counts m_channels, which is still being
    // filled: after the first of two mono channels it would answer true.
    const bool stereo = captionFrames.size() == 1;
    for (std::size_t side = 0; side < captionFrames.size(); ++side)
    {
        Channel channel;
        channel.captionFrame = captionFrames[side];
        // The suffix keeps object names apart within a mono pair: "meters_L" and "meters_R", but
        // plain "meters" in stereo.
        Build(channel, stereo ? QString() : side == 0 ? QStringLiteral("_L") : QStringLiteral("_R"));
        if (channel.meters)
            channel.meters->SetIsStereo(stereo);
        // Channel holds plain pointers, so the copy refers to the same widgets; their Qt parents
        // own them.
        m_channels.push_back(channel);
    }
    ApplyDisplayRules(m_channelPairVm.DisplayOptions());
    for (std::size_t side = 0; side < m_channels.size(); ++side)
    {
        if (auto* controls = m_channels[side].controls)
        {
            // The side goes out as the channel number, 0 for left and 1 for right; a stereo pair
            // has one control and so sends 0. The subscriptions are kept in a member for as long
            // as this object lives.
            m_potSubscriptions.push_back(controls->OnValueChanged.Subscribe(
                [this, side](std::int32_t, std::int32_t value)
                { m_channelPairVm.SendGainIndex(static_cast<std::int32_t>(side), value); }));
        }
    }
    Bind(view);
}

// Members go in reverse order of declaration: the bindings first, then the gain subscriptions, and
// only then the channels their callbacks use.
PairElements::~PairElements() = default;

// Makes every element the kind of view can have, whatever the display options say;
// ApplyDisplayRules takes the unwanted ones out later. It fills the caller's Channel, whose
// captionFrame must already be set.
void PairElements::Build(Channel& channel, const QString& suffix)
{
    auto* captionFrame = channel.captionFrame;
    captionFrame->SetMinCaptionHeight(24);
    captionFrame->SetHeaderMargin(QMargins(2, 0, 2, 0));

    channel.but = new QToolButton(captionFrame);
    // The joined name is a temporary that lives to the end of this statement, so its c_str() is
    // valid during the call but not after it.
    ViewUtils::SetUpHeaderButton(*channel.but, ("but" + suffix.toStdString()).c_str(),
                                 QStringLiteral("\u2699"), QStringLiteral("Pair settings"));
    // PairElements is no QObject, so the button itself serves as the context and the connection
    // ends with it. The lambda still uses this object, which therefore has to exist while the
    // button can be clicked.
    QObject::connect(channel.but, &QToolButton::clicked, channel.but,
                     [this]
                     {
                         // The pair's settings open, or close when open.
                         const std::any parameter = std::int32_t{3};
                         if (m_channelPairVm.CmdNavigate().CanExecute(parameter))
                             m_channelPairVm.CmdNavigate().Execute(parameter);
                     });
    captionFrame->AddButton(channel.but);

    auto* content = new QWidget;
    auto* layout = new QVBoxLayout(content);
    layout->setContentsMargins(4, 4, 4, 6);
    layout->setSpacing(6);

    channel.frame = new QWidget(content);
    channel.frame->setObjectName("frame" + suffix);
    channel.frameGrid = new QGridLayout(channel.frame);
    channel.frameGrid->setContentsMargins(0, 0, 0, 0);
    channel.frameGrid->setVerticalSpacing(2);
    const auto nameLabel = [&](const char* name, const char* brush)
    {
        auto* label = new Vt::Controls::ElidedLabel(channel.frame);
        label->setObjectName(QString::fromLatin1(name) + suffix);
        label->setAlignment(Qt::AlignHCenter);
        // Keeps the line's height when a name is empty.
        label->setMinimumHeight(16);
        ViewUtils::SetForeground(*label,
                                 Vt::Controls::Theme::Application().Brush(QString::fromLatin1(brush)));
        return label;
    };
    channel.chNameI = nameLabel("chNameI", "brushTextNormal");
    channel.chNameO = nameLabel("chNameO", "brushTextDim");
    channel.frameGrid->addWidget(channel.chNameI, 0, 0);
    channel.frameGrid->addWidget(channel.chNameO, 1, 0);
    layout->addWidget(channel.frame);

    channel.meters = new Vt::Controls::DualBarMeter;
    channel.meters->setObjectName("meters" + suffix);
    TarnCommon::Views::StripLook::SetUp(*channel.meters);

    // Analogue views put the input control and the meter side by side in a panel of their own, in
    // columns 0 and 1. Digital views have no such panel, so panel, panelGrid and controls stay
    // null and the meter goes into the name grid, below both names.
    if (m_analogue)
    {
        channel.panel = new QWidget(content);
        channel.panel->setObjectName("panel" + suffix);
        channel.panelGrid = new QGridLayout(channel.panel);
        channel.panelGrid->setContentsMargins(0, 0, 0, 0);
        channel.panelGrid->setHorizontalSpacing(4);
        channel.panelGrid->setVerticalSpacing(8);
        channel.controls = new Vt::Controls::InputControl(channel.panel);
        channel.controls->setObjectName("controls" + suffix);
        TarnCommon::Views::StripLook::SetUp(*channel.controls);
        channel.panelGrid->addWidget(channel.controls, 0, 0, Qt::AlignTop | Qt::AlignHCenter);
        channel.panelGrid->addWidget(channel.meters, 0, 1, Qt::AlignTop | Qt::AlignHCenter);
        layout->addWidget(channel.panel, 0, Qt::AlignHCenter);
    }
    else
    {
        // The names need room above a meter that is narrower than an input control.
        channel.frame->setMinimumWidth(TarnCommon::Views::StripLook::Size("stripNarrowControlsWidth"));
        channel.frameGrid->addWidget(channel.meters, 2, 0, Qt::AlignTop | Qt::AlignHCenter);
        channel.frameGrid->setRowMinimumHeight(2, 0);
    }
    layout->addStretch(1);
    captionFrame->SetContent(content);
}

// Works in one direction only: it removes or hides elements and brings none back, so other options
// need a new PairElements. It must run after all channels are built and before the bindings
// capture the element pointers.
void PairElements::ApplyDisplayRules(DisplayOptions options)
{
    const auto names = [&]
    {
        if (HasAll(options, DisplayOptions::ChannelNames))
            return;
        for (Channel& channel : m_channels)
        {
            Remove(channel.chNameI);
            Remove(channel.chNameO);
        }
    };
    const auto controls = [&]
    {
        if (HasAll(options, DisplayOptions::Controls))
            return;
        for (Channel& channel : m_channels)
        {
            Remove(channel.controls);
            // The button is hidden, not removed, so its pointer stays valid. In digital views this
            // is the whole effect of the missing Controls option, as they have no input control.
            ViewUtils::SetVisible(*channel.but, false);
        }
    };
    const bool inputs = HasAll(options, DisplayOptions::InputMeters);
    const bool outputs = HasAll(options, DisplayOptions::OutputMeters);
    if (m_analogue)
    {
        names();
        controls();
    }
    else
    {
        controls();
        names();
    }
    for (Channel& channel : m_channels)
    {
        // The meter goes only when neither group is wanted. With inputs on and outputs off it
        // stays and shows group A alone.
        if (!inputs && !outputs)
            Remove(channel.meters);
        else
        {
            channel.meters->SetHasGroupA(inputs);
            channel.meters->SetHasGroupB(outputs);
        }
    }
    // The rest works on the input control and panelGrid, which digital views do not have.
    if (!m_analogue)
        return;
    for (Channel& channel : m_channels)
    {
        if (HasAll(options, DisplayOptions::Narrow) && channel.controls)
        {
            // Moves the control from row 0, column 0 to row 1, column 1, directly under the meter.
            // Turning the range texts off comes before the width is chosen below, so a narrow
            // strip gets the narrow width.
            channel.panelGrid->removeWidget(channel.controls);
            channel.panelGrid->addWidget(channel.controls, 1, 1, Qt::AlignTop | Qt::AlignHCenter);
            // No room for the range texts beside the knob; the value below it tells the gain.
            channel.controls->SetShowMinMax(false);
        }
        // Every strip of a page as wide as the others, whatever its mode's range texts need.
        if (channel.controls)
            channel.controls->setMinimumWidth(TarnCommon::Views::StripLook::Size(
                channel.controls->ShowMinMax() ? "stripControlsWidth" : "stripNarrowControlsWidth"));
    }
}

void PairElements::Bind(QWidget& view)
{
    m_bindings = std::make_unique<Vt::Controls::Bindings>(view);
    IChannelPairVm& vm = m_channelPairVm;
    // The labels never change.
    m_bindings->OneTime(
        [this, &vm]
        {
            if (IsStereo())
                m_channels[0].captionFrame->SetCaption(ViewUtils::ToQString(vm.Label_LR()));
            else
            {
                m_channels[0].captionFrame->SetCaption(ViewUtils::ToQString(vm.Label_L()));
                m_channels[1].captionFrame->SetCaption(ViewUtils::ToQString(vm.Label_R()));
            }
        });
    // Runs from the last channel to the first: a count of 2 gives 1, then 0. The test comes before
    // the decrement because side is unsigned and a condition like side >= 0 would never fail.
    for (std::size_t side = m_channels.size(); side-- > 0;)
        BindChannel(side);
    if (IsStereo())
    {
        // The stereo frame's tool tip is made of both sides, so a change of either property
        // rebuilds the whole text.
        for (const char* property : {vm.cToolTipLProperty, vm.cToolTipRProperty})
            m_bindings->OneWay(
                vm, property,
                [this, &vm]
                { m_channels[0].captionFrame->setToolTip(ViewUtils::ToQString(PairToolTip(vm))); });
    }
    // Alive is a state of the page, not of the pair, so one binding recolours the captions of all
    // channels.
    m_bindings->OneWay(m_functionVm, m_functionVm.cIsAliveProperty,
                       [this]
                       {
                           const QBrush brush =
                               ViewUtils::BoolToBrush(m_functionVm.IsAlive(), "brushTextAlive:brushTextDead");
                           for (const Channel& channel : m_channels)
                               channel.captionFrame->SetCaptionBrush(brush);
                       });
}

void PairElements::BindChannel(std::size_t side)
{
    IChannelPairVm& vm = m_channelPairVm;
    const Channel& channel = m_channels[side];
    // A stereo pair has side 0 alone, so its names, input mode and gain come from the left
    // channel's properties.
    const bool left = side == 0;
    if (channel.chNameI)
    {
        // The callback copies the label pointer instead of keeping the local channel reference,
        // which is gone once BindChannel returns.
        m_bindings->OneWay(
            vm, left ? vm.cChannelNameILProperty : vm.cChannelNameIRProperty,
            [label = channel.chNameI, &vm, left]
            { label->SetFullText(ViewUtils::ToQString(left ? vm.ChannelNameI_L() : vm.ChannelNameI_R())); });
    }
    if (channel.chNameO)
    {
        m_bindings->OneWay(
            vm, left ? vm.cChannelNameOLProperty : vm.cChannelNameORProperty,
            [label = channel.chNameO, &vm, left]
            { label->SetFullText(ViewUtils::ToQString(left ? vm.ChannelNameO_L() : vm.ChannelNameO_R())); });
    }
    // In stereo, Bind sets the joint tool tip; binding the left one here as well would overwrite
    // it.
    if (!IsStereo())
    {
        m_bindings->OneWay(
            vm, left ? vm.cToolTipLProperty : vm.cToolTipRProperty,
            [frame = channel.captionFrame, &vm, left]
            { frame->setToolTip(ViewUtils::ToQString(left ? vm.ToolTip_L() : vm.ToolTip_R())); });
    }
    if (auto* controls = channel.controls)
    {
        // The control counts the modes from 0 (Line); -1 is no selection.
        m_bindings->TwoWay(
            vm, left ? vm.cAnalogueInputModeLProperty : vm.cAnalogueInputModeRProperty,
            [controls, &vm, left] {
                // A view model mode of 1 selects entry 0, and 0 becomes -1, no selection. The way
                // back adds the 1 again, so both directions must keep the same offset.
                controls->SetInputModeProperty((left ? vm.AnalogueInputMode_L() : vm.AnalogueInputMode_R()) -
                                               1);
            },
            controls, &Vt::Controls::InputControl::InputModeChanged,
            [controls, &vm, left]
            {
                const std::int32_t mode = controls->InputMode() + 1;
                if (left)
                    vm.SetAnalogueInputMode_L(mode);
                else
                    vm.SetAnalogueInputMode_R(mode);
            });
        m_bindings->OneWay(vm, left ? vm.cPotFormatterLProperty : vm.cPotFormatterRProperty,
                           [controls, &vm, left]
                           { controls->SetPotFormatter(left ? vm.PotFormatter_L() : vm.PotFormatter_R()); });
        // One way only, because turns of the knob already reach the view model through the
        // OnValueChanged subscription made in the constructor.
        m_bindings->OneWay(vm, left ? vm.cGainIndexLProperty : vm.cGainIndexRProperty,
                           [controls, &vm, left]
                           { controls->SetValue(left ? vm.GainIndex_L() : vm.GainIndex_R()); });
    }
}

void PairElements::UpdateMeters(std::span<const std::uint8_t> peaks)
{
    // An index that is negative or past the end reads as 0, so a short or empty capture shows
    // silence instead of reading outside the span. With 16 peaks, index 15 is the last one used
    // and 16 gives 0.
    const auto at = [peaks](std::int32_t index) -> std::uint32_t
    {
        return index >= 0 && static_cast<std::size_t>(index) < peaks.size()
                   ? peaks[static_cast<std::size_t>(index)]
                   : 0u;
    };
    if (IsStereo())
    {
        auto* meters = m_channels[0].meters;
        if (!meters)
            return;
        // One meter shows the whole pair: L and R take the inputs, LB and RB the outputs.
        meters->SetValueL(at(m_meterIndices.inL));
        meters->SetValueLB(at(m_meterIndices.outL));
        meters->SetValueR(at(m_meterIndices.inR));
        meters->SetValueRB(at(m_meterIndices.outR));
        return;
    }
    auto* left = m_channels[0].meters;
    auto* right = m_channels[1].meters;
    if (!left || !right)
        return;
    // Each mono meter was set to non-stereo and is fed through its L values alone, so the right
    // channel's levels also go to SetValueL and SetValueLB, on the right meter.
    left->SetValueL(at(m_meterIndices.inL));
    left->SetValueLB(at(m_meterIndices.outL));
    right->SetValueL(at(m_meterIndices.inR));
    right->SetValueLB(at(m_meterIndices.outR));
}

} // namespace Devices::TarnD::Views::Operation
