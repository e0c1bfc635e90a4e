/*
 * Runs one pin row: a tap asks the view model for the selection, and the lamp follows only once
 * the view model reports it. Depending on the pin's direction, the row shows either a fixed text
 * or the mode list. Mode picks go to the view model as the entry's index.
 */
#include "devices/solvane/views/dcinputs/Input.h"

#include "devices/solvanecommon/views/settings/Lamp.h"
#include "vt/controls/Bindings.h"
#include "vt/device/types/ButtonModeNames.h"
#include "vt/device/views/ViewUtils.h"

#include <QComboBox>
#include <QLabel>

namespace Devices::Solvane::Views::DcInputs
{

using Vt::Device::Types::ButtonMode;
using Vt::Device::Views::ViewUtils;

Input::Input(QWidget* parent)
    : PinRow(parent), m_outputText(new QLabel(QStringLiteral("Output"))), m_modes(new QComboBox)
{
    m_outputText->setObjectName(QStringLiteral("outputText"));
    m_modes->setObjectName(QStringLiteral("modeList"));
    // The names' order fixes the values sent, because a pick is cast from its index straight to
    // ButtonMode.
    for (const auto& name : Vt::Device::Types::ButtonModeNames())
        m_modes->addItem(ViewUtils::ToQString(name));
    m_modes->setCurrentIndex(0);
    AddControl(m_outputText);
    AddControl(m_modes);
    // Until the view model says otherwise, the row looks like an input pin: list shown, text
    // hidden.
    m_outputText->hide();
    // The view model is looked up at each call, so this works before SetViewModel and after it is
    // given null.
    SetHoverAllowed([this] { return m_viewModel && !m_viewModel->IsSelected() && !m_viewModel->IsOutput(); });
    connect(this, &TapFrame::Tapped, this,
            [this]
            {
                // Only an already selected pin ignores the tap; an output pin gets no hover, but
                // its tap still reaches OnTapped.
                if (m_viewModel && !m_viewModel->IsSelected())
                    m_viewModel->OnTapped();
            });
}

Input::~Input() = default;

void Input::SetViewModel(SolvaneCommon::ViewModels::DcInputs::IInputVm* viewModel)
{
    m_viewModel = viewModel;
    m_bindings.reset();
    if (!m_viewModel)
        return;
    auto& vm = *m_viewModel;
    m_bindings = std::make_unique<Vt::Controls::Bindings>(*this);
    m_bindings->OneTime([this, &vm] { SetLabel(vm.Label()); });
    m_bindings->OneWay(vm, vm.cIsSelectedProperty, [this] { ShowLamp(); });
    // Selection and operations share one lamp, so a change in either recomputes it from both.
    m_bindings->OneWay(vm, vm.cHasOperationsProperty, [this] { ShowLamp(); });
    m_bindings->OneWay(vm, vm.cIsOutputProperty,
                       [this, &vm]
                       {
                           ViewUtils::SetVisible(*m_outputText, vm.IsOutput());
                           ViewUtils::SetVisible(*m_modes, !vm.IsOutput());
                       });
    // A mode that names no entry shows no selection and sends nothing.
    m_bindings->TwoWay(
        vm, vm.cModeProperty,
        [this, &vm]
        {
            const int index = static_cast<int>(vm.Mode());
            m_modes->setCurrentIndex(index >= 0 && index < m_modes->count() ? index : -1);
        },
        m_modes, &QComboBox::activated,
        [this, &vm]
        {
            if (m_modes->currentIndex() >= 0)
                vm.SetMode(static_cast<ButtonMode>(m_modes->currentIndex()));
        });
    if (isVisible())
        m_bindings->Load();
}

// Needs a view model; it is called from bindings, which are made only after the null check.
// Selection comes first, so a selected pin with operations shows the selected colours.
void Input::ShowLamp()
{
    if (m_viewModel->IsSelected())
        return SolvaneCommon::Views::Settings::SetLamp(Lamp(), true, "brushWhite", "brushFuchsia");
    if (m_viewModel->HasOperations())
        return SolvaneCommon::Views::Settings::SetLamp(Lamp(), true, "brushLightGray", "brushGray");
    SolvaneCommon::Views::Settings::SetLamp(Lamp(), false);
}

} // namespace Devices::Solvane::Views::DcInputs
