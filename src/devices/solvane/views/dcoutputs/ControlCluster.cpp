/*
 * Binds one switch to the view model's connection state, and its usability to a separate enabled
 * flag. The switch starts disabled, so nothing can be clicked before a view model allows it.
 */
#include "devices/solvane/views/dcoutputs/ControlCluster.h"

#include "vt/controls/Bindings.h"

#include <QCheckBox>

namespace Devices::Solvane::Views::DcOutputs
{

ControlCluster::ControlCluster(QWidget* parent)
    : ClusterFrame(parent), m_connect(new QCheckBox(QStringLiteral("Connected")))
{
    m_connect->setObjectName(QStringLiteral("connectSwitch"));
    m_connect->setEnabled(false);
    AddControl(m_connect);
}

ControlCluster::~ControlCluster() = default;

void ControlCluster::SetViewModel(SolvaneCommon::ViewModels::DcOutputs::IControlClusterVm* viewModel)
{
    m_viewModel = viewModel;
    m_bindings.reset();
    if (!m_viewModel)
        return;
    auto& vm = *m_viewModel;
    m_bindings = std::make_unique<Vt::Controls::Bindings>(*this);
    m_bindings->OneWay(vm, vm.cLabelProperty, [this, &vm] { SetLabel(vm.Label()); });
    m_bindings->OneWay(vm, vm.cIsEnabledProperty, [this, &vm] { m_connect->setEnabled(vm.IsEnabled()); });
    // clicked follows the user and not setChecked, so showing the reported state sends nothing.
    m_bindings->TwoWay(
        vm, vm.cIsConnectedProperty, [this, &vm] { m_connect->setChecked(vm.IsConnected()); }, m_connect,
        &QCheckBox::clicked, [this, &vm] { vm.SetIsConnected(m_connect->isChecked()); });
    // A cluster already on screen when bound loads its values at once.
    if (isVisible())
        m_bindings->Load();
}

} // namespace Devices::Solvane::Views::DcOutputs
