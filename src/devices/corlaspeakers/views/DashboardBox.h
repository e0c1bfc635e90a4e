#pragma once
// The dashboard box of a speaker's panel: the amplifier temperature text.
#include "devices/corlaspeakers/viewmodels/IControlVm.h"
#include "vt/device/views/TemperatureBox.h"

namespace Devices::CorlaSpeakers::Views
{

class DashboardBox : public Vt::Device::Views::TemperatureBox
{
    Q_OBJECT

public:
    // The view model outlives the box.
    explicit DashboardBox(ViewModels::IControlVm& viewModel, QWidget* parent = nullptr);
};

} // namespace Devices::CorlaSpeakers::Views
