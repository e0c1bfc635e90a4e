/*
 * Builds the operation page and keeps it current by two routes. Bindings bring the slow state,
 * which is the device's name, whether it is alive and whether it is on air. Meter levels are
 * instead pulled by Update, which takes one capture from the view model and shares it between the
 * main LED bar and the voices. The show and hide handlers maintain m_ready, which decides whether
 * Update does anything.
 */
#include "devices/solvane/views/operation/Function.h"

#include "devices/solvane/views/operation/Voice.h"
#include "vt/controls/Bindings.h"
#include "vt/controls/LedBar.h"
#include "vt/controls/OnOffIndicator.h"
#include "vt/controls/Theme.h"
#include "vt/device/views/ViewUtils.h"
#include "vt/lib/NotNull.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QShowEvent>
#include <QVBoxLayout>

namespace Devices::Solvane::Views::Operation
{

using Vt::Device::Views::ViewUtils;

// The null check runs before the base uses the pointer. The meter index is read through
// m_functionVm because functionVm has been moved from by then, so m_functionVm must stay declared
// ahead of m_mainMeterIndex. The index is read once and kept for the page's life.
Function::Function(std::shared_ptr<ViewModels::Operation::IFunctionVm> functionVm, QWidget* parent)
    : FunctionPage((Vt::Lib::NotNull(functionVm, "functionVm"), functionVm), parent),
      m_functionVm(std::move(functionVm)), m_mainMeterIndex(m_functionVm->MainMeterIndex()),
      m_deviceName(new QLabel), m_onAirText(new QLabel), m_onAir(new Vt::Controls::OnOffIndicator),
      m_ledBar(new Vt::Controls::LedBar)
{
    setObjectName(QStringLiteral("operationFunction"));
    m_deviceName->setObjectName(QStringLiteral("deviceName"));
    m_onAirText->setObjectName(QStringLiteral("onAirText"));
    m_onAir->setObjectName(QStringLiteral("onAir"));
    m_ledBar->setObjectName(QStringLiteral("ledBar"));
    m_onAirText->setText(QStringLiteral("On air"));
    const auto& theme = Vt::Controls::Theme::Application();
    m_onAir->SetOnColour(theme.Color(QStringLiteral("brushRed")));
    m_onAir->SetOffColour(theme.Color(QStringLiteral("brushLedOff")));
    m_onAir->setFixedSize(16, 16);
    // 3 red, 4 amber and 8 green make a bar of 15 LEDs.
    m_ledBar->SetNumRedLeds(3);
    m_ledBar->SetNumAmberLeds(4);
    m_ledBar->SetNumGreenLeds(8);
    m_ledBar->SetLedSize(10);

    auto* content = new QWidget;
    auto* row = new QHBoxLayout(content);
    row->setContentsMargins(8, 6, 8, 8);
    row->setSpacing(8);
    auto* side = new QVBoxLayout;
    side->setSpacing(8);
    side->addWidget(m_deviceName);
    auto* onAir = new QHBoxLayout;
    onAir->setSpacing(6);
    onAir->addWidget(m_onAir);
    onAir->addWidget(m_onAirText);
    onAir->addStretch(1);
    side->addLayout(onAir);
    side->addWidget(m_ledBar, 0, Qt::AlignHCenter);
    side->addStretch(1);
    row->addLayout(side);
    auto* panel = new QWidget;
    panel->setObjectName(QStringLiteral("panel"));
    auto* voices = new QHBoxLayout(panel);
    voices->setContentsMargins(0, 0, 0, 0);
    voices->setSpacing(8);
    // The number of voices comes from the view model, not from a constant here. Object names count
    // from 1, so the first is voice1.
    const auto voiceVms = m_functionVm->VoiceVms();
    for (std::size_t v = 0; v < voiceVms.size(); ++v)
    {
        auto* voice = new Voice(panel);
        voice->setObjectName(QStringLiteral("voice%1").arg(v + 1));
        voice->SetVoiceVm(voiceVms[v]);
        m_voices.push_back(voice);
        voices->addWidget(voice, 0, Qt::AlignTop);
    }
    row->addWidget(panel, 0, Qt::AlignTop);
    row->addStretch(1);
    SetContent(content);

    // Made only after the widgets exist, since the callbacks write straight into them.
    m_bindings = std::make_unique<Vt::Controls::Bindings>(*this);
    auto& vm = *m_functionVm;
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
    m_bindings->OneWay(vm, vm.cOnAirProperty,
                       [this, &vm]
                       {
                           m_onAir->SetIsOn(vm.OnAir());
                           ViewUtils::SetForeground(
                               *m_onAirText,
                               ViewUtils::BoolToBrush(vm.OnAir(), "brushTextNormal:brushTextDisabled"));
                       });
    // Copied once into the vector the bar takes; unlike the bound values, the thresholds are not
    // followed afterwards.
    const auto thresholds = vm.MainMeterThresholds();
    m_ledBar->SetThresholds(std::vector<std::uint32_t>(thresholds.begin(), thresholds.end()));
}

Function::~Function() = default;

// Does nothing while the page is not ready, so a hidden page captures no meters. One capture feeds
// the bar and the voices, which therefore show the same moment.
void Function::Update()
{
    if (!m_ready)
        return;
    const auto peaks = m_functionVm->CaptureMeters();
    // If the capture is too short for the index, the bar keeps its last value: index 20 needs at
    // least 21 peaks.
    if (m_mainMeterIndex < peaks.size())
        m_ledBar->SetValue(peaks[m_mainMeterIndex]);
    for (Voice* voice : m_voices)
        voice->UpdateMeters(peaks);
}

// Spontaneous events come from the window system, for example when a minimised window is restored,
// and leave m_ready as it was. The flag is set only after the base has handled the event.
void Function::showEvent(QShowEvent* event)
{
    FunctionPage::showEvent(event);
    if (!event->spontaneous())
        m_ready = true;
}

// Mirrors showEvent in reverse: the flag falls before the base handles the hide, so Update is
// already off by then. Minimising the window is spontaneous and does not stop the meters.
void Function::hideEvent(QHideEvent* event)
{
    if (!event->spontaneous())
        m_ready = false;
    FunctionPage::hideEvent(event);
}

} // namespace Devices::Solvane::Views::Operation
