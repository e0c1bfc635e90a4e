/*
 * Joins one input control to a voice's view model, all of it set up in the constructor. Reports
 * from the view model reach the control through the bindings for formatter, gain and mode. The
 * user's input goes back by two paths: the control's value event sends the gain index, and the
 * combo's activated signal sets the mode.
 */
#include "devices/solvanecommon/views/operation/GainBox.h"

#include "vt/controls/Bindings.h"
#include "vt/controls/InputControl.h"
#include "vt/controls/Theme.h"

#include <QComboBox>
#include <QVBoxLayout>

namespace Devices::SolvaneCommon::Views::Operation
{

using Mode = Vt::Device::Types::AnalogueInputMode;

GainBox::GainBox(ViewModels::Operation::IVoiceVm& viewModel, QWidget* parent)
    : QWidget(parent), m_viewModel(viewModel), m_input(new Vt::Controls::InputControl(this))
{
    setObjectName(QStringLiteral("gainBox"));
    m_input->setObjectName(QStringLiteral("inputControl"));
    // The order matters: an item's position plus one is the mode's number in the binding below.
    m_input->SetItems({QStringLiteral("Line"), QStringLiteral("Mic"), QStringLiteral("Phantom")});
    m_input->SetOrientation(Qt::Vertical);
    m_input->SetComboWidth(90);
    const auto& theme = Vt::Controls::Theme::Application();
    m_input->SetDialBrush(theme.Brush(QStringLiteral("brushDialOrange")));
    m_input->SetForeground(theme.Brush(QStringLiteral("brushTextNormal")));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_input, 0, Qt::AlignHCenter | Qt::AlignTop);

    // The first of the two numbers is ignored; the second is sent as the gain index.
    m_gainSubscription = m_input->OnValueChanged.Subscribe([this](std::int32_t, std::int32_t value)
                                                           { m_viewModel.SendGainIndex(value); });

    m_bindings = std::make_unique<Vt::Controls::Bindings>(*this);
    // Captured by reference, vm stands for the view model itself and not for this local name, so
    // the handlers stay valid after the constructor returns.
    auto& vm = m_viewModel;
    // The formatter before the gain, so that the pot has its range first.
    m_bindings->OneWay(vm, vm.cPotFormatterProperty,
                       [this, &vm]
                       {
                           // Without a formatter the pot keeps the one it has.
                           if (vm.PotFormatter())
                               m_input->SetPotFormatter(vm.PotFormatter());
                       });
    m_bindings->OneWay(vm, vm.cGainIndexProperty, [this, &vm] { m_input->SetValue(vm.GainIndex()); });
    // The control counts the modes from 0 (Line); the reserved mode is no selection. Only the
    // user's choice in the list is written back.
    m_bindings->TwoWay(
        vm, vm.cAnalogueInputModeProperty,
        [this, &vm] { m_input->SetInputModeProperty(static_cast<int>(vm.AnalogueInputMode()) - 1); },
        &m_input->Combo(), &QComboBox::activated,
        [this, &vm]
        {
            // Choosing Mic gives index 1 and so mode 2, which the reading side turns back into 2 -
            // 1 = 1. An index of -1 means no selection and writes nothing.
            const int index = m_input->Combo().currentIndex();
            if (index >= 0)
                vm.SetAnalogueInputMode(static_cast<Mode>(index + 1));
        });
}

// The bindings and the gain subscription are members, so they go before the QWidget base deletes
// the control they work on.
GainBox::~GainBox() = default;

} // namespace Devices::SolvaneCommon::Views::Operation
