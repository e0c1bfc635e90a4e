#pragma once
// The dashboard box of a Solvane panel: the family's six lamps, the power supplies in order.
#include "devices/solvanecommon/views/DashboardBox.h"

namespace Devices::Solvane::Views
{

class DashboardBox : public SolvaneCommon::Views::DashboardBox
{
    Q_OBJECT

public:
    // The view model outlives the box.
    explicit DashboardBox(Vt::Device::ViewModels::IControlVm& viewModel, QWidget* parent = nullptr)
        : SolvaneCommon::Views::DashboardBox(viewModel, {0, 1}, parent)
    {
    }
};

} // namespace Devices::Solvane::Views
