/*
 * Builds a cluster from a range switch and a mode list and binds each of them both ways to a view
 * model. The list takes its entries from ButtonModeNames, and an index is cast straight to a mode,
 * so the order of those names must match the mode values.
 */
#include "devices/solvanecommon/views/buttonmodes/ControlCluster.h"

#include "vt/controls/Bindings.h"
#include "vt/device/types/ButtonModeNames.h"
#include "vt/device/views/ViewUtils.h"

#include <QCheckBox>
#include <QComboBox>

namespace Devices::SolvaneCommon::Views::ButtonModes
{

using Vt::Device::Types::ButtonMode;
using Vt::Device::Types::RangeType;
using Vt::Device::Views::ViewUtils;

ControlCluster::ControlCluster(QWidget* parent)
    : ClusterFrame(parent), m_range(new QCheckBox(QStringLiteral("Limited range"))), m_modes(new QComboBox)
{
    m_range->setObjectName(QStringLiteral("rangeSwitch"));
    m_modes->setObjectName(QStringLiteral("modeList"));
    for (const auto& name : Vt::Device::Types::ButtonModeNames())
        m_modes->addItem(ViewUtils::ToQString(name));
    AddControl(m_range);
    AddControl(m_modes);
}

ControlCluster::~ControlCluster() = default;

void ControlCluster::SetViewModel(SolvaneCommon::ViewModels::ButtonModes::IControlClusterVm* viewModel)
{
    m_viewModel = viewModel;
    // Handlers of the old bindings refer to the previous view model, so they are dropped before
    // the null check.
    m_bindings.reset();
    if (!m_viewModel)
        return;
    auto& vm = *m_viewModel;
    // The user's side listens to clicked and activated, which setChecked and setCurrentIndex do
    // not send. Showing an extended range therefore leaves it extended until the user clicks the
    // switch.
    m_bindings = std::make_unique<Vt::Controls::Bindings>(*this);
    m_bindings->OneTime([this, &vm] { SetButtonText(vm.Id()); });
    m_bindings->OneWay(vm, vm.cLabelProperty, [this, &vm] { SetLabel(vm.Label()); });
    // Extended shows the switch off; switching it off makes the range normal.
    m_bindings->TwoWay(
        vm, vm.cPotRangeProperty, [this, &vm] { m_range->setChecked(vm.PotRange() == RangeType::Limited); },
        m_range, &QCheckBox::clicked,
        [this, &vm] { vm.SetPotRange(m_range->isChecked() ? RangeType::Limited : RangeType::Normal); });
    // A mode that names no entry shows no selection.
    m_bindings->TwoWay(
        vm, vm.cButtonModeProperty,
        [this, &vm]
        {
            // A mode equal to the number of entries is already one past the last and gives -1.
            const int index = static_cast<int>(vm.ButtonMode());
            m_modes->setCurrentIndex(index < m_modes->count() ? index : -1);
        },
        m_modes, &QComboBox::activated,
        [this, &vm]
        {
            // An empty selection has index -1, which must not be cast to a mode.
            if (m_modes->currentIndex() >= 0)
                vm.SetButtonMode(static_cast<ButtonMode>(m_modes->currentIndex()));
        });
    if (isVisible())
        m_bindings->Load();
}

} // namespace Devices::SolvaneCommon::Views::ButtonModes
