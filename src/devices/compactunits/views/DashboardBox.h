#pragma once
// The dashboard box of a compact unit's panel: the unit's temperature text, in the normal text colour.
#include "devices/compactunits/viewmodels/IControlVm.h"
#include "vt/device/views/TemperatureBox.h"

namespace Devices::CompactUnits::Views
{

class DashboardBox : public Vt::Device::Views::TemperatureBox
{
    Q_OBJECT

public:
    // The view model outlives the box.
    explicit DashboardBox(ViewModels::IControlVm& viewModel, QWidget* parent = nullptr);
};

} // namespace Devices::CompactUnits::Views
