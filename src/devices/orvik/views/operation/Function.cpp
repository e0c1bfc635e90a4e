/*
 * Builds the page from the function view model at construction and keeps it current in two ways.
 * Bindings carry the names, brushes, bar visibility and the source picker as the view model
 * reports changes, while Update pushes the fast-moving meter values. The show and hide events
 * switch Update on and off through m_ready and hold the subscription to the main meter's index for
 * the same span. Clicking the selector button just tells the view model; the picker appears or
 * goes when the view descriptor changes.
 */
#include "devices/orvik/views/operation/Function.h"

#include "devices/orvik/views/operation/Voice.h"
#include "vt/controls/Bindings.h"
#include "vt/controls/LedBar.h"
#include "vt/device/views/ViewUtils.h"
#include "vt/lib/NotNull.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QShowEvent>
#include <QToolButton>
#include <QVBoxLayout>

namespace Devices::Orvik::Views::Operation
{

using Vt::Device::Views::ViewUtils;

namespace
{

// A bar has 15 LEDs, 3 + 4 + 8. The span is copied into a vector, so the bar gets thresholds of
// its own.
void SetUpBar(Vt::Controls::LedBar& bar, const char* name, std::span<const std::uint32_t> thresholds)
{
    bar.setObjectName(QString::fromLatin1(name));
    bar.SetNumRedLeds(3);
    bar.SetNumAmberLeds(4);
    bar.SetNumGreenLeds(8);
    bar.SetLedSize(10);
    bar.SetThresholds(std::vector<std::uint32_t>(thresholds.begin(), thresholds.end()));
}

} // namespace

// The comma expression runs the null check before the base class gets the pointer. The parameter
// is moved from only after that, and m_meterIndex is read through m_functionVm and not the emptied
// parameter; this works because m_functionVm is declared before it and so is initialised first.
Function::Function(std::shared_ptr<ViewModels::Operation::IFunctionVm> functionVm,
                   Vt::Common::Views::IViewFactory& viewFactory, QWidget* parent)
    : FunctionPage((Vt::Lib::NotNull(functionVm, "functionVm"), functionVm), parent),
      m_functionVm(std::move(functionVm)), m_viewFactory(viewFactory),
      m_meterIndex(static_cast<std::int32_t>(m_functionVm->MainMeterIndex())), m_deviceName(new QLabel),
      m_sourceName(new QLabel), m_meterSelectorButton(new QToolButton), m_ledBarL(new Vt::Controls::LedBar),
      m_ledBarR(new Vt::Controls::LedBar), m_meterSelectorArea(new QWidget)
{
    setObjectName(QStringLiteral("operationFunction"));
    m_deviceName->setObjectName(QStringLiteral("deviceName"));
    m_sourceName->setObjectName(QStringLiteral("sourceName"));
    m_meterSelectorArea->setObjectName(QStringLiteral("meterSelectorArea"));
    m_meterSelectorButton->setObjectName(QStringLiteral("meterSelectorButton"));
    m_meterSelectorButton->setText(QStringLiteral("Source"));
    m_meterSelectorButton->setToolTip(QStringLiteral("Choose the main meter's source"));
    m_sourceName->setMinimumWidth(110);
    auto& vm = *m_functionVm;
    SetUpBar(*m_ledBarL, "ledBarL", vm.MainMeterThresholds());
    SetUpBar(*m_ledBarR, "ledBarR", vm.MainMeterThresholds());

    auto* content = new QWidget;
    auto* row = new QHBoxLayout(content);
    row->setContentsMargins(8, 6, 8, 8);
    row->setSpacing(10);
    auto* side = new QVBoxLayout;
    side->setSpacing(8);
    side->addWidget(m_deviceName);
    side->addWidget(m_sourceName);
    side->addWidget(m_meterSelectorButton, 0, Qt::AlignLeft);
    auto* bars = new QHBoxLayout;
    bars->setSpacing(4);
    bars->addWidget(m_ledBarL);
    bars->addWidget(m_ledBarR);
    bars->addStretch(1);
    side->addLayout(bars);
    side->addStretch(1);
    row->addLayout(side);
    auto* area = new QVBoxLayout(m_meterSelectorArea);
    area->setContentsMargins(0, 0, 0, 0);
    row->addWidget(m_meterSelectorArea, 0, Qt::AlignTop);
    auto* panel = new QWidget;
    panel->setObjectName(QStringLiteral("panel"));
    auto* voices = new QVBoxLayout(panel);
    voices->setContentsMargins(0, 0, 0, 0);
    voices->setSpacing(8);
    const auto voiceVms = vm.VoiceVms();
    // Names count from 1, so the first voice is voice1. The panel owns the voices; m_voices keeps
    // plain pointers for Update.
    for (std::size_t v = 0; v < voiceVms.size(); ++v)
    {
        auto* voice = new Voice(panel);
        voice->setObjectName(QStringLiteral("voice%1").arg(v + 1));
        voice->SetVoiceVm(voiceVms[v]);
        m_voices.push_back(voice);
        voices->addWidget(voice);
    }
    row->addWidget(panel, 0, Qt::AlignTop);
    row->addStretch(1);
    SetContent(content);

    connect(m_meterSelectorButton, &QToolButton::clicked, this,
            [this] { m_functionVm->MeterSelectorClick(); });

    m_bindings = std::make_unique<Vt::Controls::Bindings>(*this);
    m_bindings->OneWay(vm, vm.cIsAliveProperty,
                       [this, &vm]
                       {
                           const QBrush brush =
                               ViewUtils::BoolToBrush(vm.IsAlive(), "brushTextAlive:brushTextDead");
                           SetCaptionBrush(brush);
                           ViewUtils::SetForeground(*m_deviceName, brush);
                       });
    m_bindings->OneWay(vm, vm.cDeviceNameProperty,
                       [this, &vm] { m_deviceName->setText(ViewUtils::ToQString(vm.DeviceName())); });
    auto& selector = vm.MeterSelectorVm();
    m_bindings->OneWay(selector, selector.cChannelNameProperty,
                       [this, &selector]
                       { m_sourceName->setText(ViewUtils::ToQString(selector.ChannelName())); });
    m_bindings->OneWay(vm, vm.cOnAirProperty,
                       [this, &vm]
                       {
                           ViewUtils::SetForeground(
                               *m_sourceName,
                               ViewUtils::BoolToBrush(vm.OnAir(), "brushTextNormal:brushTextDisabled"));
                       });
    // A mono source hides the left bar and keeps the right one, which is the bar Update writes in
    // that case.
    m_bindings->OneWay(selector, selector.cIsStereoProperty,
                       [this, &selector] { ViewUtils::SetVisible(*m_ledBarL, selector.IsStereo()); });
    m_bindings->OneWay(vm, vm.cMeterSelectorViewDescriptorProperty, [this] { ShowMeterSelector(); });
}

Function::~Function() = default;

// Closes the picker on show, if there is one, and then opens whatever the current descriptor
// yields. A descriptor that yields no view leaves the member null, which is the state of the page
// with the picker closed.
void Function::ShowMeterSelector()
{
    if (m_meterSelectorView)
    {
        // The picker's own close button may be the caller: it goes once its click is done.
        m_meterSelectorView->hide();
        // Takes the old view out of the area at once, since deleteLater leaves it alive until
        // control is back in the event loop.
        m_meterSelectorView->setParent(nullptr);
        m_meterSelectorView->deleteLater();
        m_meterSelectorView = nullptr;
    }
    m_meterSelectorView = m_viewFactory.CreateView(m_functionVm->MeterSelectorViewDescriptor());
    if (!m_meterSelectorView)
        return;
    m_meterSelectorView->setParent(m_meterSelectorArea);
    m_meterSelectorArea->layout()->addWidget(m_meterSelectorView);
    // setParent hides a widget, so it has to be shown explicitly.
    m_meterSelectorView->show();
}

void Function::Update()
{
    // False until the page is first shown and again while it is hidden, so no meters are captured
    // then.
    if (!m_ready)
        return;
    const auto peaks = m_functionVm->CaptureMeters();
    // The index comes from the device: a meter beyond the peaks is not read.
    const auto index = static_cast<std::size_t>(m_meterIndex);
    if (m_functionVm->MeterSelectorVm().IsStereo() && index + 1 < peaks.size())
    {
        m_ledBarL->SetValue(peaks[index]);
        m_ledBarR->SetValue(peaks[index + 1]);
    }
    else if (index < peaks.size())
        m_ledBarR->SetValue(peaks[index]);
    for (Voice* voice : m_voices)
        voice->UpdateMeters(peaks);
}

void Function::showEvent(QShowEvent* event)
{
    FunctionPage::showEvent(event);
    // Spontaneous events come from the window system, such as restoring a minimised window. The
    // subscription is still in place then, because hideEvent skips them too.
    if (event->spontaneous())
        return;
    m_indexSubscription = m_functionVm->MeterSelectorVm().OnIndexChanged().Subscribe(
        [this](std::int32_t index) { m_meterIndex = index; });
    // Read after subscribing, so a change between the two steps is not lost, and read anew because
    // changes while hidden were not followed.
    m_meterIndex = static_cast<std::int32_t>(m_functionVm->MainMeterIndex());
    m_ready = true;
}

void Function::hideEvent(QHideEvent* event)
{
    if (!event->spontaneous())
    {
        m_ready = false;
        m_indexSubscription.Unsubscribe();
    }
    FunctionPage::hideEvent(event);
}

} // namespace Devices::Orvik::Views::Operation
