/*
 * Gives the framework's temperature box the property to follow and a getter for its text, then
 * sets the label's colour from the theme once, when the box is built.
 */
#include "devices/compactunits/views/DashboardBox.h"

#include "vt/controls/Theme.h"
#include "vt/device/views/ViewUtils.h"

#include <QLabel>

namespace Devices::CompactUnits::Views
{

DashboardBox::DashboardBox(ViewModels::IControlVm& viewModel, QWidget* parent)
    : TemperatureBox(
          viewModel, viewModel.cTemperatureProperty, [&viewModel] { return viewModel.Temperature(); }, parent)
{
    Vt::Device::Views::ViewUtils::SetForeground(
        TemperatureText(), Vt::Controls::Theme::Application().Brush(QStringLiteral("brushTextNormal")));
}

} // namespace Devices::CompactUnits::Views
