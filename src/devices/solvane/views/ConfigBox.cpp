#include "devices/solvane/views/ConfigBox.h"

namespace Devices::Solvane::Views
{

std::vector<ConfigBox::Page> ConfigBox::Pages()
{
    return FrameworkPages();
}

ConfigBox::ConfigBox(Vt::Device::ViewModels::IControlVm& viewModel, QWidget* parent)
    : Vt::Device::Views::ConfigBox(viewModel, Pages(), parent)
{
}

} // namespace Devices::Solvane::Views
