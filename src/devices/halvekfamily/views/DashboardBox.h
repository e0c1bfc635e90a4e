#pragma once
// The dashboard box of a Halvek panel: the unit's temperature text.
#include "vt/device/views/TemperatureBox.h"

// Declared only: moc cannot read the task header behind it.
namespace Devices::HalvekFamily::ViewModels
{
class IControlVm;
}

namespace Devices::HalvekFamily::Views
{

class DashboardBox : public Vt::Device::Views::TemperatureBox
{
    Q_OBJECT

public:
    // The view model outlives the box.
    explicit DashboardBox(ViewModels::IControlVm& viewModel, QWidget* parent = nullptr);
};

} // namespace Devices::HalvekFamily::Views
