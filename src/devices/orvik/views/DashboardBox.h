#pragma once
// The dashboard box of an Orvik panel: the family's six lamps, the fifth showing the unit's
// second power supply and the sixth its first.
#include "devices/solvanecommon/views/DashboardBox.h"

namespace Devices::Orvik::Views
{

class DashboardBox : public SolvaneCommon::Views::DashboardBox
{
    Q_OBJECT

public:
    // The view model outlives the box.
    explicit DashboardBox(Vt::Device::ViewModels::IControlVm& viewModel, QWidget* parent = nullptr)
        : SolvaneCommon::Views::DashboardBox(viewModel, {1, 0}, parent)
    {
    }
};

} // namespace Devices::Orvik::Views
