/*
 * Turns view ids into widgets for a station's window. Ids are tried in order: the dashboard and
 * the configuration box, then the pages, then the mix strips and panels, and what is left goes to
 * the framework's factory. Creating a page also makes its view model the control view model's
 * current function, and CreatePanel later takes the panels' view models from there. A page must
 * therefore be created before its panels.
 */
#include "devices/halvekfamily/views/ViewFactory.h"

#include "devices/halvekfamily/viewmodels/ViewType.h"
#include "devices/halvekfamily/views/DashboardBox.h"
#include "devices/halvekfamily/views/devicesettings/Function.h"
#include "devices/halvekfamily/views/operation/Function.h"
#include "devices/halvekfamily/views/operation/GameSettings.h"
#include "devices/halvekfamily/views/operation/GameSource.h"
#include "devices/halvekfamily/views/operation/HpOutput.h"
#include "devices/halvekfamily/views/operation/HpSettings.h"
#include "devices/halvekfamily/views/operation/MicInput.h"
#include "devices/halvekfamily/views/operation/MixChannel.h"
#include "devices/halvekfamily/views/operation/TalkOutSettings.h"
#include "devices/halvekfamily/views/operation/TalkOutput.h"
#include "devices/halvekfamily/views/operation/TeamInput.h"
#include "devices/halvekfamily/views/operation/TeamSettings.h"
#include "devices/halvekfamily/views/rolesettings/Function.h"
#include "vt/device/viewmodels/ViewType.h"
#include "vt/device/views/ConfigBox.h"
#include "vt/lib/NotNull.h"

namespace Devices::HalvekFamily::Views
{

using Vt::Device::ViewModels::ToViewId;
using FrameworkViewType = Vt::Device::ViewModels::ViewType;
using ModuleViewType = ViewModels::ViewType;

namespace
{

constexpr std::int32_t Id(ModuleViewType type)
{
    return static_cast<std::int32_t>(type);
}

} // namespace

// The base is initialised first, while both parameters still hold their pointers; the moves into
// the members come after.
ViewFactory::ViewFactory(std::shared_ptr<ViewModels::Impl::FunctionVmFactory> viewModelFactory,
                         std::shared_ptr<ViewModels::Impl::ControlVm> controlVm)
    : Vt::Device::Views::ViewFactory(Vt::Lib::NotNull(viewModelFactory, "viewModelFactory"),
                                     Vt::Lib::NotNull(controlVm, "controlVm")),
      m_viewModelFactory(std::move(viewModelFactory)), m_controlVm(std::move(controlVm))
{
}

ViewFactory::~ViewFactory() = default;

QWidget* ViewFactory::CreateView(std::int32_t viewId, Vt::Lib::INotifyPropertyChanged* viewModel)
{
    if (viewId == ToViewId(FrameworkViewType::Dashboard))
        return new DashboardBox(*m_controlVm);
    if (viewId == ToViewId(FrameworkViewType::Configuration))
        return new Vt::Device::Views::ConfigBox(*m_controlVm, Pages());
    if (viewId == ToViewId(FrameworkViewType::OperatingFunction))
    {
        // Each showing starts from a new page: its slots from their start values.
        auto functionVm = m_viewModelFactory->CreateOperatingVm();
        // Set before the view is built, because the view receives this factory and any panel it
        // requests is looked up through the current function. It also has to precede the move
        // below, which empties functionVm.
        m_controlVm->SetFunction(functionVm);
        return new Operation::Function(std::move(functionVm), *this);
    }
    if (viewId == Id(ModuleViewType::RoleSettings))
    {
        auto functionVm = m_viewModelFactory->CreateRoleSettingsVm();
        m_controlVm->SetFunction(functionVm);
        return new RoleSettings::Function(std::move(functionVm));
    }
    // Without the device settings the id matches nothing further down and ends at the framework's
    // factory.
    if (viewId == Id(ModuleViewType::DeviceSettings) && HasDeviceSettings())
    {
        auto functionVm = m_viewModelFactory->CreateDeviceSettingsVm();
        m_controlVm->SetFunction(functionVm);
        return new DeviceSettings::Function(std::move(functionVm));
    }
    if (viewId == Id(ModuleViewType::MixChannel))
    {
        // A cross-cast from the notification interface to the strip's. With a null or different
        // view model it yields null, and the id falls through to the framework's factory.
        if (auto* channelVm = dynamic_cast<ViewModels::Operation::IMixChannelVm*>(viewModel))
            return new Operation::MixChannel(*channelVm);
    }
    else if (QWidget* panel = CreatePanel(viewId))
        return panel;
    return Vt::Device::Views::ViewFactory::CreateView(viewId, viewModel);
}

// Asked both when the pages are listed and when one is created, so that a page not offered is not
// built either.
bool ViewFactory::HasDeviceSettings() const
{
    return m_viewModelFactory->HalvekDevice()->Layout().hasUsbEther;
}

std::vector<Vt::Device::Views::ConfigBox::Page> ViewFactory::Pages() const
{
    // Needs at least one framework page, as the insertion starts behind the first. With pages A
    // and B the result is A, Role Settings, Device Settings, B. The second insertion uses the
    // iterator returned by the first, because earlier ones may be invalid by then.
    auto pages = Vt::Device::Views::ConfigBox::FrameworkPages();
    // The station's own pages after the operation page.
    auto at =
        pages.insert(pages.begin() + 1, {QStringLiteral("Role Settings"), Id(ModuleViewType::RoleSettings)});
    if (HasDeviceSettings())
        pages.insert(at + 1, {QStringLiteral("Device Settings"), Id(ModuleViewType::DeviceSettings)});
    return pages;
}

QWidget* ViewFactory::CreatePanel(std::int32_t viewId)
{
    // The panels belong to the operation page: with another page current they are not made.
    auto* page = dynamic_cast<ViewModels::Operation::IFunctionVm*>(m_controlVm->Function().get());
    if (!page)
        return nullptr;
    // Framework ids arrive here too, as CreateView tries the panels first; the default's null
    // sends them on to the base.
    switch (static_cast<ModuleViewType>(viewId))
    {
    case ModuleViewType::MicInput:
        return new Operation::MicInput(page->MicInputVm());
    case ModuleViewType::GameSource:
        return new Operation::GameSource(page->GameSourceVm(), *page);
    case ModuleViewType::TeamInput:
        // This panel works on the page itself and takes the meter index from the model's tables.
        return new Operation::TeamInput(*page, m_viewModelFactory->HalvekDevice()->Tables().teamMixMeter);
    case ModuleViewType::TalkOutput:
        return new Operation::TalkOutput(page->TalkOutputVm(), *page);
    case ModuleViewType::GameMix:
        // The two mix panels also receive this factory, which makes the MixChannel views of their
        // strips.
        return new Operation::GameSettings(page->GameMixVm(), *this, *page);
    case ModuleViewType::TeamMix:
        return new Operation::TeamSettings(page->TeamMixVm(), *this, *page);
    case ModuleViewType::TalkSettings:
        return new Operation::TalkOutSettings(page->TalkOutSettingsVm(), *page);
    case ModuleViewType::HpOutput:
        return new Operation::HpOutput(page->HpOutputVm(), *page);
    case ModuleViewType::HpSettings:
        return new Operation::HpSettings(page->HpSettingsVm(), *page);
    default:
        return nullptr;
    }
}

} // namespace Devices::HalvekFamily::Views
