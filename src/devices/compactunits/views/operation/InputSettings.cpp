/*
 * Shows the microphone's meter and, beside it, a folding panel with the gain pot and four
 * switches. The widgets are built once, without a view model; SetViewModel then binds them to one
 * and can be called again to swap it. Show and hide events load and unload the view model, and
 * m_loaded remembers which came last, so the calls stay paired through a swap or destruction.
 * Meter levels arrive through UpdateMeters, outside the bindings.
 */
#include "devices/compactunits/views/operation/InputSettings.h"

#include "devices/compactunits/views/operation/StripParts.h"
#include "platform/UnhandledException.h"
#include "vt/controls/Bindings.h"
#include "vt/controls/PotControl.h"
#include "vt/controls/meters/BarMeter.h"
#include "vt/device/views/ViewUtils.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QShowEvent>
#include <QToolButton>

namespace Devices::CompactUnits::Views::Operation
{

using Vt::Device::Views::ViewUtils;

const QString& InputSettings::OpenGlyph()
{
    static const QString glyph(QChar(0x25C2)); // ◂: the panel folds away to the left
    return glyph;
}

const QString& InputSettings::ClosedGlyph()
{
    static const QString glyph(QChar(0x25B8)); // ▸: the panel unfolds to the right
    return glyph;
}

// The pot and the switches take m_panel as their parent, so m_panel has to be initialised before
// them.
InputSettings::InputSettings(QWidget* parent)
    : ControlPanel(parent), m_meter(StripParts::Meter(false, nullptr)), m_buttonShow(new QToolButton),
      m_panel(new QWidget), m_gain(new Vt::Controls::PotControl(m_panel)),
      m_phantom(StripParts::Switch(QStringLiteral("Phantom +48V"), m_panel)),
      m_compressor(StripParts::Switch(QStringLiteral("Slow compressor"), m_panel)),
      m_gainLock(StripParts::Switch(QStringLiteral("Lock gain"), m_panel)),
      m_phantomLock(StripParts::Switch(QStringLiteral("Lock phantom"), m_panel))
{
    setObjectName(QStringLiteral("inputSettings"));
    SetCaption(QStringLiteral("Mic"));
    m_meter->setObjectName(QStringLiteral("x_meter"));
    m_panel->setObjectName(QStringLiteral("panel"));
    m_gain->setObjectName(QStringLiteral("gainPot"));
    m_phantom->setObjectName(QStringLiteral("phantomSwitch"));
    m_compressor->setObjectName(QStringLiteral("compressorSwitch"));
    m_gainLock->setObjectName(QStringLiteral("gainLock"));
    m_phantomLock->setObjectName(QStringLiteral("phantomLock"));
    ViewUtils::SetUpHeaderButton(*m_buttonShow, "buttonShow", ClosedGlyph(),
                                 QStringLiteral("Microphone settings"));
    AddButton(m_buttonShow);
    m_gain->SetDialBrush(StripParts::ThemeBrush("brushDialOrange"));
    m_gain->SetForeground(StripParts::ThemeBrush("brushTextNormal"));

    auto* grid = new QGridLayout(m_panel);
    grid->setContentsMargins(0, 0, 0, 0);
    grid->setHorizontalSpacing(10);
    grid->setVerticalSpacing(6);
    grid->addWidget(m_gain, 0, 0, 4, 1, Qt::AlignTop | Qt::AlignHCenter);
    grid->addWidget(m_phantom, 0, 1);
    grid->addWidget(m_compressor, 1, 1);
    grid->addWidget(m_gainLock, 2, 1);
    grid->addWidget(m_phantomLock, 3, 1);
    // The four switches fill rows 0 to 3, which the pot spans; the empty row 4 takes the spare
    // height and keeps them together at the top.
    grid->setRowStretch(4, 1);

    auto* content = new QWidget;
    auto* row = new QHBoxLayout(content);
    row->setContentsMargins(4, 4, 4, 6);
    row->setSpacing(10);
    row->addWidget(m_meter, 0, Qt::AlignTop);
    row->addWidget(m_panel, 0, Qt::AlignTop);
    SetContent(content);
    OpenPanel(false);

    connect(m_buttonShow, &QToolButton::clicked, this, [this] { OnShowClicked(); });
    // The pot exists before any view model does, hence the check inside the handler.
    m_gainSubscription = m_gain->OnValueChanged.Subscribe(
        [this](std::int32_t id, std::int32_t value)
        {
            if (m_viewModel)
                m_viewModel->OnGainChanged(id, value);
        });
}

InputSettings::InputSettings(ViewModels::Operation::IMicInputVm& viewModel, QWidget* parent)
    : InputSettings(parent)
{
    SetViewModel(&viewModel);
}

// A panel destroyed while shown still owes its view model the unload. A hide event sent by the
// base destructors would no longer reach this class's override.
InputSettings::~InputSettings()
{
    if (m_loaded && m_viewModel)
        m_viewModel->OnViewUnloaded();
}

void InputSettings::SetViewModel(ViewModels::Operation::IMicInputVm* viewModel)
{
    // Null is ignored: the present view model and its bindings stay in place.
    if (!viewModel)
        return;
    // The old view model is unloaded before it is replaced. The new one is loaded here only if the
    // panel is already loaded; otherwise showEvent does it later.
    const bool wasLoaded = m_loaded;
    if (wasLoaded && m_viewModel)
        m_viewModel->OnViewUnloaded();
    m_viewModel = viewModel;
    m_meterIndex = viewModel->MeterIndex();
    OpenPanel(viewModel->IsMicPanelOpen());
    Bind();
    if (wasLoaded)
    {
        m_viewModel->OnViewLoaded();
        m_bindings->Load();
    }
}

void InputSettings::Bind()
{
    // The assignment destroys the previous set, and with it the bindings made for an earlier view
    // model.
    m_bindings = std::make_unique<Vt::Controls::Bindings>(*this);
    auto& vm = *m_viewModel;
    // The formatter first, so that the pot has it before its first gain.
    m_bindings->OneTime([this, &vm] { m_gain->SetFormatter(vm.PotFormatter()); });
    m_bindings->OneWay(vm, vm.cGainIndexProperty, [this, &vm] { m_gain->SetValue(vm.GainIndex()); });
    // Ties one switch to one property: a notification sets the box from the getter, and a toggle
    // sends the box's state to the setter. The lambdas refer to the view model object itself, not
    // to m_viewModel, so a swap needs a new Bind.
    const auto twoWay = [this, &vm](const char* property, QCheckBox* box,
                                    bool (ViewModels::Operation::IMicInputVm::*get)() const,
                                    void (ViewModels::Operation::IMicInputVm::*set)(bool))
    {
        m_bindings->TwoWay(
            vm, property, [box, &vm, get] { box->setChecked((vm.*get)()); }, box, &QCheckBox::toggled,
            [box, &vm, set] { (vm.*set)(box->isChecked()); });
    };
    using Vm = ViewModels::Operation::IMicInputVm;
    twoWay(vm.cPhantomProperty, m_phantom, &Vm::Phantom, &Vm::SetPhantom);
    twoWay(vm.cCompressorSlowProperty, m_compressor, &Vm::CompressorSlow, &Vm::SetCompressorSlow);
    twoWay(vm.cGainLockProperty, m_gainLock, &Vm::GainLock, &Vm::SetGainLock);
    twoWay(vm.cPhantomLockProperty, m_phantomLock, &Vm::PhantomLock, &Vm::SetPhantomLock);
}

void InputSettings::OpenPanel(bool open)
{
    ViewUtils::SetVisible(*m_panel, open);
    m_buttonShow->setText(open ? OpenGlyph() : ClosedGlyph());
}

void InputSettings::OnShowClicked()
{
    // The new state is derived from the panel, not from the view model, so the button also works
    // without one.
    const bool open = !ViewUtils::IsShown(*m_panel);
    OpenPanel(open);
    // The panel keeps the state the click gave it whatever the store answers; a failure to
    // keep it is the application's to report.
    if (m_viewModel)
        Platform::UnhandledException::Observe(m_viewModel->SetMicPanelOpen(open));
}

void InputSettings::UpdateMeters(std::span<const std::uint8_t> peaks)
{
    // Index 16 needs at least 17 peaks; with fewer the meter keeps its last value. The test for a
    // negative index comes first because the cast would turn -1 into a huge number.
    if (m_meterIndex < 0 || static_cast<std::size_t>(m_meterIndex) >= peaks.size())
        return;
    m_meter->SetValueL(peaks[static_cast<std::size_t>(m_meterIndex)]);
}

void InputSettings::showEvent(QShowEvent* event)
{
    ControlPanel::showEvent(event);
    // Spontaneous events come from the window system, as when a minimised window is restored, and
    // do not change the loading.
    if (event->spontaneous() || m_loaded)
        return;
    // Set even without a view model, so that one given later is loaded at once by SetViewModel.
    m_loaded = true;
    if (m_viewModel)
        m_viewModel->OnViewLoaded();
}

void InputSettings::hideEvent(QHideEvent* event)
{
    // The counterpart of showEvent: minimising the window leaves the view model loaded, while
    // hiding the widget unloads it once.
    if (!event->spontaneous() && m_loaded)
    {
        m_loaded = false;
        if (m_viewModel)
            m_viewModel->OnViewUnloaded();
    }
    ControlPanel::hideEvent(event);
}

} // namespace Devices::CompactUnits::Views::Operation
