#include "devices/solvane/views/ConfigBox.h"

#include "devices/solvane/viewmodels/ViewType.h"

namespace Devices::Solvane::Views
{

std::vector<ConfigBox::Page> ConfigBox::Pages()
{
    auto pages = FrameworkPages();
    pages.insert(pages.begin() + 1, {QStringLiteral("Audio Mixer"),
                                     static_cast<std::int32_t>(ViewModels::ViewType::MixerFunction)});
    return pages;
}

ConfigBox::ConfigBox(Vt::Device::ViewModels::IControlVm& viewModel, QWidget* parent)
    : Vt::Device::Views::ConfigBox(viewModel, Pages(), parent)
{
}

} // namespace Devices::Solvane::Views
