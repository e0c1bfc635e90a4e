/*
 * Turns navigation targets into overlay state: caption, message, view id and visibility. Targets
 * arrive as a command parameter, which passes the access and firmware gate, or through NavigateTo,
 * which skips it; both end in the virtual DoNavigate. Two flags close the gate: access can come
 * back, incompatibility cannot. The operating page beneath the overlay is switched through the
 * control view model.
 */
#include "vt/device/viewmodels/impl/ControlPanelVm.h"

#include "vt/lib/Conversions.h"

namespace Vt::Device::ViewModels::Impl
{

using Models::ConnectionState;

ControlPanelVm::ControlPanelVm(IControlVm& controlVm, IPresetsVm* presetsVm)
    : m_controlVm(controlVm), m_presetsVm(presetsVm)
{
    m_cmdNavigate.Attach(
        [this](const std::any& parameter)
        {
            if (const auto target = TargetOf(parameter))
                DoNavigate(*target);
        },
        [this](const std::any& parameter) { return OnCmdNavigateCanExecute(parameter); });
}

// The pointer form of any_cast gives null for an empty or differently typed parameter instead of
// throwing. The type must match exactly: an unsigned integer yields no target, and the command
// then does nothing.
std::optional<std::int32_t> ControlPanelVm::TargetOf(const std::any& parameter)
{
    if (const auto* target = std::any_cast<ViewModels::NavigateTo>(&parameter))
        return ToTarget(*target);
    if (const auto* value = std::any_cast<std::int32_t>(&parameter))
        return *value;
    return std::nullopt;
}

void ControlPanelVm::NavigateTo(std::int32_t target)
{
    DoNavigate(target);
}

bool ControlPanelVm::OnCmdNavigateCanExecute(const std::any&) const
{
    return m_accessGranted && m_firmwareCompatible;
}

void ControlPanelVm::MarkIncompatible()
{
    // The gate is asked on every read of the function page: announce the change once.
    if (!m_firmwareCompatible)
        return;
    // Changed before the command announces, so a listener asking again at once gets the new
    // answer.
    m_firmwareCompatible = false;
    m_cmdNavigate.UpdateCanExecute();
}

// Caption and message are set even when the gate is already closed, so a repeated call brings the
// message box back. Visibility comes last, so the overlay appears with its content in place.
void ControlPanelVm::ShowIncompatibleFirmware(std::uint32_t minimumVersion, std::uint32_t deviceVersion)
{
    MarkIncompatible();
    SetCaption("Old Firmware");
    SetMessage("The device's firmware version is " +
               Vt::Lib::Conversions::ToShortVersionString(deviceVersion) + " and the minimum required is " +
               Vt::Lib::Conversions::ToShortVersionString(minimumVersion) + ". Please update the device.");
    SetViewId(ViewType::Message);
    SetIsVisible(true);
}

void ControlPanelVm::ShowIncompatibleProtocol()
{
    MarkIncompatible();
    SetCaption("New Firmware");
    SetMessage("The device has newer firmware, incompatible with this application. Please update the "
               "application.");
    SetViewId(ViewType::Message);
    SetIsVisible(true);
}

void ControlPanelVm::CheckAccessRights(ConnectionState state)
{
    // The incompatibility message must not be replaced by an access box or closed by a later
    // connection.
    if (!m_firmwareCompatible)
        return;
    const bool granted = state == ConnectionState::Connected;
    // A repeated Connected state stops here; otherwise it would close an overlay the user has
    // opened meanwhile.
    if (granted == m_accessGranted)
        return;
    m_accessGranted = granted;
    m_cmdNavigate.UpdateCanExecute();
    if (granted)
    {
        ClosePanel();
        return;
    }
    if (state == ConnectionState::BadPassword)
    {
        SetCaption("Access Restricted");
        SetViewId(ViewType::Password);
    }
    else
    {
        SetCaption("Access Denied");
        SetMessage("This device has been locked for exclusive access by another controller");
        SetViewId(ViewType::Message);
    }
    SetIsVisible(true);
}

void ControlPanelVm::ClosePanel()
{
    // The view id is reset as well as the visibility, because the Dashboard and Presets targets
    // test it to decide between opening and closing.
    SetIsVisible(false);
    SetViewId(ViewType::None);
    m_controlVm.SetFunctionViewId(ToViewId(ViewType::OperatingFunction));
}

void ControlPanelVm::Show(std::string caption, ViewType viewId)
{
    SetCaption(std::move(caption));
    SetViewId(viewId);
}

// Unhandled targets return false, including integers outside the enumeration, which match no case
// and reach the end.
bool ControlPanelVm::DoNavigate(std::int32_t target)
{
    using To = ViewModels::NavigateTo;
    SetIsPresets(target == ToTarget(To::Presets));
    switch (static_cast<To>(target))
    {
    case To::ClosePanel:
        ClosePanel();
        return true;
    case To::CloseDevice:
        m_controlVm.CloseDevice();
        return true;
    case To::Dashboard:
        m_controlVm.SetFunctionViewId(ToViewId(ViewType::OperatingFunction));
        // The target works as a toggle: a first request shows the dashboard, a second one finds
        // its view id set and closes the overlay.
        if (m_viewId == ToViewId(ViewType::Dashboard))
        {
            ClosePanel();
        }
        else
        {
            Show("Dashboard", ViewType::Dashboard);
            SetIsVisible(true);
        }
        return true;
    case To::Configuration:
        Show("Configuration", ViewType::Configuration);
        return true;
    case To::Options:
        Show("Options", ViewType::Options);
        return true;
    case To::Access:
        Show("Access Mode", ViewType::Access);
        return true;
    case To::Presets:
        if (m_viewId == ToViewId(ViewType::Presets))
        {
            ClosePanel();
        }
        else
        {
            Show("Presets", ViewType::Presets);
            SetIsVisible(true);
        }
        return true;
    case To::PresetManager:
        Show("Preset Manager", ViewType::PresetManager);
        return true;
    case To::PresetApply:
        Show("Apply Preset", ViewType::PresetApply);
        return true;
    case To::PresetImport:
        Show("Preset Import", ViewType::PresetImport);
        return true;
    case To::OperatingFunction:
        m_controlVm.SetFunctionViewId(ToViewId(ViewType::OperatingFunction));
        return true;
    case To::Previous:
        // Steps back one level: PresetImport leads to PresetManager, PresetManager and PresetApply
        // to Presets, other views to the dashboard. The call goes through the virtual method, so a
        // module's override sees the new target too. From the dashboard itself the toggle closes
        // the overlay.
        if (m_viewId == ToViewId(ViewType::PresetManager) || m_viewId == ToViewId(ViewType::PresetApply))
            return DoNavigate(ToTarget(To::Presets));
        if (m_viewId == ToViewId(ViewType::PresetImport))
            return DoNavigate(ToTarget(To::PresetManager));
        return DoNavigate(ToTarget(To::Dashboard));
    case To::Settings:
    case To::Next:
    case To::Next1:
    case To::Next2:
    case To::Next3:
        return false;
    }
    return false;
}

} // namespace Vt::Device::ViewModels::Impl
