#include "devices/orvik/views/ConfigBox.h"

#include "devices/orvik/views/ViewFactory.h"
#include "vt/device/viewmodels/ViewType.h"

namespace Devices::Orvik::Views
{

std::vector<ConfigBox::Page> ConfigBox::Pages()
{
    std::vector<Page> pages;
    for (const ViewFactory::Page& page : ViewFactory::Pages())
        pages.push_back({page.label, page.viewId});
    // The framework's list starts with an operation page: it is listed once the Orvik's is.
    for (const Page& page : FrameworkPages())
    {
        if (page.viewId !=
            Vt::Device::ViewModels::ToViewId(Vt::Device::ViewModels::ViewType::OperatingFunction))
            pages.push_back(page);
    }
    return pages;
}

ConfigBox::ConfigBox(Vt::Device::ViewModels::IControlVm& viewModel, QWidget* parent)
    : Vt::Device::Views::ConfigBox(viewModel, Pages(), parent)
{
}

} // namespace Devices::Orvik::Views
