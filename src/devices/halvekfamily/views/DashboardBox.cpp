/*
 * Gives the base box the view model, its temperature property's name and a lambda that reads the
 * current temperature.
 */
#include "devices/halvekfamily/views/DashboardBox.h"

#include "devices/halvekfamily/viewmodels/IControlVm.h"

namespace Devices::HalvekFamily::Views
{

DashboardBox::DashboardBox(ViewModels::IControlVm& viewModel, QWidget* parent)
    : TemperatureBox(
          viewModel, viewModel.cTemperatureProperty, [&viewModel] { return viewModel.Temperature(); }, parent)
{
}

} // namespace Devices::HalvekFamily::Views
