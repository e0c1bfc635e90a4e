/*
 * Gives the shared temperature box the property to watch and a getter that reads the view model by
 * reference.
 */
#include "devices/corlaspeakers/views/DashboardBox.h"

namespace Devices::CorlaSpeakers::Views
{

DashboardBox::DashboardBox(ViewModels::IControlVm& viewModel, QWidget* parent)
    : TemperatureBox(
          viewModel, viewModel.cTemperatureProperty, [&viewModel] { return viewModel.Temperature(); }, parent)
{
}

} // namespace Devices::CorlaSpeakers::Views
