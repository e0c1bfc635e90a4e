/*
 * Shows one operation twice, as a list entry and as lamp colours, and sends the user's pick to the
 * view model. The list stays disabled until a bound view model reports itself enabled. The lamp
 * changes only when the view model's operation is shown, not directly on a pick.
 */
#include "devices/solvane/views/dcinputs/ControlCluster.h"

#include "vt/controls/Bindings.h"

#include <QComboBox>

namespace Devices::Solvane::Views::DcInputs
{

using Operation = SolvaneCommon::Models::DcInputOperation;

ControlCluster::ControlCluster(QWidget* parent) : ClusterFrame(parent), m_combo(new QComboBox)
{
    m_combo->setObjectName(QStringLiteral("combo"));
    // The position is the value sent: picking "Follow", entry 2, sends Operation 2. Reordering
    // these texts would change what a pick means.
    for (const char* operation :
         {"None", "Button action", "Follow", "Momentary on", "Momentary off", "On", "Off"})
        m_combo->addItem(QString::fromLatin1(operation));
    m_combo->setEnabled(false);
    AddControl(m_combo);
}

ControlCluster::~ControlCluster() = default;

void ControlCluster::SetViewModel(SolvaneCommon::ViewModels::DcInputs::IControlClusterVm* viewModel)
{
    m_viewModel = viewModel;
    // The old bindings go before the null check, so a null view model leaves the cluster unbound
    // with its last display.
    m_bindings.reset();
    if (!m_viewModel)
        return;
    auto& vm = *m_viewModel;
    m_bindings = std::make_unique<Vt::Controls::Bindings>(*this);
    m_bindings->OneWay(vm, vm.cLabelProperty, [this, &vm] { SetLabel(vm.Label()); });
    m_bindings->OneWay(vm, vm.cIsEnabledProperty, [this, &vm] { m_combo->setEnabled(vm.IsEnabled()); });
    // An operation that names no entry (7) shows no selection and sends nothing.
    m_bindings->TwoWay(
        vm, vm.cOperationProperty,
        [this, &vm]
        {
            const int index = static_cast<int>(vm.Operation());
            // There are 7 entries, so 6 selects "Off" and 7 gives -1.
            m_combo->setCurrentIndex(index < m_combo->count() ? index : -1);
            ShowLamp(vm.Operation());
        },
        m_combo, &QComboBox::activated,
        [this, &vm]
        {
            if (m_combo->currentIndex() >= 0)
                vm.SetOperation(static_cast<Operation>(m_combo->currentIndex()));
        });
    if (isVisible())
        m_bindings->Load();
}

void ControlCluster::ShowLamp(Operation operation)
{
    switch (operation)
    {
    case Operation::ButtonAction:
        return SetLamp(true, "brushLightGray", "brushFuchsia");
    case Operation::Follow:
        return SetLamp(true, "brushWhite", "brushFuchsia");
    case Operation::MomentaryOn:
        return SetLamp(true, "brushYellow", "brushBlack");
    case Operation::MomentaryOff:
        return SetLamp(true, "brushBlack", "brushYellow");
    case Operation::On:
        return SetLamp(true, "brushYellow", "brushYellow");
    // Off still passes true, which sets it apart from None: None and values without a case reach
    // the default and put the lamp out.
    case Operation::Off:
        return SetLamp(true, "brushBlack", "brushBlack");
    default:
        return SetLamp(false);
    }
}

} // namespace Devices::Solvane::Views::DcInputs
