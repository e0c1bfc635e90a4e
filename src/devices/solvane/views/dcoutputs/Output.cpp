/*
 * Runs one output pin's row: a direction switch, an indicator for its sources and a lamp. Taps and
 * switch clicks go to the view model, and its properties decide what is shown. The lamp depends on
 * both direction and selection, so the bindings of both properties call ShowLamp.
 */
#include "devices/solvane/views/dcoutputs/Output.h"

#include "devices/solvanecommon/views/settings/Lamp.h"
#include "vt/controls/Bindings.h"
#include "vt/controls/MultimodeButton.h"
#include "vt/controls/OnOffIndicator.h"
#include "vt/controls/Theme.h"
#include "vt/device/views/ViewUtils.h"

#include <QCheckBox>

namespace Devices::Solvane::Views::DcOutputs
{

using Vt::Device::Views::ViewUtils;

Output::Output(QWidget* parent)
    : PinRow(parent), m_sources(new Vt::Controls::OnOffIndicator),
      m_direction(new QCheckBox(QStringLiteral("Output")))
{
    m_sources->setObjectName(QStringLiteral("sources"));
    m_direction->setObjectName(QStringLiteral("direction"));
    const auto& theme = Vt::Controls::Theme::Application();
    m_sources->SetOnColour(theme.Color(QStringLiteral("brushLedOk")));
    m_sources->SetOffColour(theme.Color(QStringLiteral("brushLedOff")));
    m_sources->setFixedSize(14, 14);
    m_sources->setToolTip(QStringLiteral("Has sources"));
    AddControl(m_sources);
    AddControl(m_direction);
    // The indicator counts only for an output pin, so it stays hidden until the binding reports
    // one.
    m_sources->hide();
    SolvaneCommon::Views::Settings::SetLamp(Lamp(), false, nullptr, nullptr);
    // The colours are set once here; ShowLamp afterwards changes just the lit state and the
    // visibility.
    Lamp().SetLedBrush(theme.Brush(QStringLiteral("brushWhite")));
    Lamp().SetLedStrokeBrush(theme.Brush(QStringLiteral("brushFuchsia")));
    SetHoverAllowed([this] { return m_viewModel && !m_viewModel->IsSelected(); });
    connect(this, &TapFrame::Tapped, this,
            [this]
            {
                // A tap on the selected pin does nothing. For others the row changes only when
                // IsSelected does.
                if (m_viewModel && !m_viewModel->IsSelected())
                    m_viewModel->OnTapped();
            });
}

Output::~Output() = default;

void Output::SetViewModel(SolvaneCommon::ViewModels::DcOutputs::IOutputVm* viewModel)
{
    m_viewModel = viewModel;
    m_bindings.reset();
    if (!m_viewModel)
        return;
    auto& vm = *m_viewModel;
    m_bindings = std::make_unique<Vt::Controls::Bindings>(*this);
    m_bindings->OneTime([this, &vm] { SetLabel(vm.Label()); });
    m_bindings->OneWay(vm, vm.cIsSelectedProperty, [this] { ShowLamp(); });
    m_bindings->OneWay(vm, vm.cHasSourcesProperty, [this, &vm] { m_sources->SetIsOn(vm.HasSources()); });
    m_bindings->TwoWay(
        vm, vm.cIsOutputProperty,
        [this, &vm]
        {
            m_direction->setChecked(vm.IsOutput());
            ViewUtils::SetVisible(*m_sources, vm.IsOutput());
            ShowLamp();
        },
        m_direction, &QCheckBox::clicked, [this, &vm] { vm.SetIsOutput(m_direction->isChecked()); });
    if (isVisible())
        m_bindings->Load();
}

// Needs a view model, which the bindings that call it guarantee.
void Output::ShowLamp()
{
    const bool output = m_viewModel->IsOutput();
    const bool selected = m_viewModel->IsSelected();
    Lamp().SetLedState(output && selected);
    // A selected output is lit and an unselected output has no lamp. An input pin shows it unlit,
    // selected or not.
    ViewUtils::SetVisible(Lamp(), !output || selected);
}

} // namespace Devices::Solvane::Views::DcOutputs
