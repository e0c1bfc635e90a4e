/*
 * Builds the list of pages a Solvane panel offers by inserting its own pages into the framework's,
 * and gives that list to the framework's box. Each page pairs a title with the id that the view
 * factory later receives.
 */
#include "devices/solvane/views/ConfigBox.h"

#include "devices/solvane/viewmodels/ViewType.h"

namespace Devices::Solvane::Views
{

namespace
{

std::int32_t Id(ViewModels::ViewType type)
{
    return static_cast<std::int32_t>(type);
}

} // namespace

std::vector<ConfigBox::Page> ConfigBox::Pages()
{
    auto pages = FrameworkPages();
    // Needs at least one framework page, as it inserts behind the first.
    pages.insert(pages.begin() + 1, {QStringLiteral("Audio Mixer"),
                                     static_cast<std::int32_t>(ViewModels::ViewType::MixerFunction)});
    // The Solvane's settings pages follow its operation and mixer pages.
    const std::vector<Page> settings{
        {QStringLiteral("Pot Ranges and Button Modes"), Id(ViewModels::ViewType::ButtonModesFunction)},
        {QStringLiteral("Button Relations"), Id(ViewModels::ViewType::ButtonLinksFunction)},
        {QStringLiteral("DC Inputs"), Id(ViewModels::ViewType::DcInputsFunction)},
        {QStringLiteral("DC Outputs"), Id(ViewModels::ViewType::DcOutputsFunction)},
        {QStringLiteral("Alert Senders and Receivers"), Id(ViewModels::ViewType::AlerterFunction)},
    };
    // Position 2 is right only after the mixer page went in at 1. The result is the first
    // framework page, the mixer, the five settings pages, then the remaining framework pages.
    pages.insert(pages.begin() + 2, settings.begin(), settings.end());
    return pages;
}

ConfigBox::ConfigBox(Vt::Device::ViewModels::IControlVm& viewModel, QWidget* parent)
    : Vt::Device::Views::ConfigBox(viewModel, Pages(), parent)
{
}

} // namespace Devices::Solvane::Views
