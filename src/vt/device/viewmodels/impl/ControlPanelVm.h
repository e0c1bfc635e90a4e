#pragma once
// The overlay of a device panel: shows the dashboard, settings, presets, access and message
// boxes and navigates among them. Navigation is disabled while access is not granted, and for
// good once the device's firmware or protocol turned out incompatible. Device modules derive
// from it to handle targets of their own (DoNavigate).
#include "vt/device/models/ConnectionState.h"
#include "vt/device/viewmodels/IControlPanelVm.h"
#include "vt/device/viewmodels/IControlVm.h"
#include "vt/device/viewmodels/NavigateTo.h"
#include "vt/device/viewmodels/ViewType.h"
#include "vt/lib/Notifier.h"

#include <any>
#include <optional>

namespace Vt::Device::ViewModels::Impl
{

class ControlPanelVm : public Vt::Lib::Notifier, public virtual IControlPanelVm
{
public:
    // controlVm owns this panel; presetsVm may be null (a device without presets).
    ControlPanelVm(IControlVm& controlVm, IPresetsVm* presetsVm);
    ~ControlPanelVm() override = default;
    ControlPanelVm(const ControlPanelVm&) = delete;
    ControlPanelVm& operator=(const ControlPanelVm&) = delete;

    bool IsVisible() const override { return m_isVisible; }
    bool IsPresets() const override { return m_isPresets; }
    bool HasOptions() const override { return m_hasOptions; }
    std::string Caption() const override { return m_caption; }
    std::string Message() const override { return m_message; }
    std::int32_t ViewId() const override { return m_viewId; }
    IPresetsVm* PresetsVm() const override { return m_presetsVm; }
    Vt::Lib::Command& CmdNavigate() override { return m_cmdNavigate; }

    // Navigates to target (a NavigateTo or a module's target) whether or not the command can
    // execute.
    void NavigateTo(std::int32_t target) override;
    void NavigateTo(ViewModels::NavigateTo target) { NavigateTo(ToTarget(target)); }

    bool IsAccessGranted() const { return m_accessGranted; }
    bool IsFirmwareCompatible() const { return m_firmwareCompatible; }

    // Both disable navigation for good and show the reason in the message box. Versions are
    // short versions.
    void ShowIncompatibleFirmware(std::uint32_t minimumVersion, std::uint32_t deviceVersion);
    void ShowIncompatibleProtocol();
    // Follows the device's connection state: closes the overlay when access is granted, shows
    // "Access Denied" or the password box when not.
    void CheckAccessRights(Models::ConnectionState state);
    // Hides the overlay and returns the panel to the operating page.
    void ClosePanel();

    void SetHasOptions(bool hasOptions) { SetAndNotify(m_hasOptions, hasOptions, cHasOptionsProperty); }

    // The NavigateTo (or integer) a command parameter carries.
    static std::optional<std::int32_t> TargetOf(const std::any& parameter);

protected:
    // Returns whether the target was handled. Modules handle their own targets first and hand
    // the others to this base.
    virtual bool DoNavigate(std::int32_t target);
    virtual bool OnCmdNavigateCanExecute(const std::any& parameter) const;

    IControlVm& ControlVm() const { return m_controlVm; }
    void SetCaption(std::string caption) { SetAndNotify(m_caption, std::move(caption), cCaptionProperty); }
    void SetMessage(std::string message) { SetAndNotify(m_message, std::move(message), cMessageProperty); }
    void SetViewId(std::int32_t viewId) { SetAndNotify(m_viewId, viewId, cViewIdProperty); }
    void SetViewId(ViewType viewId) { SetViewId(ToViewId(viewId)); }
    void SetIsVisible(bool isVisible) { SetAndNotify(m_isVisible, isVisible, cIsVisibleProperty); }
    // Caption and box together (the overlay is already shown).
    void Show(std::string caption, ViewType viewId);

private:
    void MarkIncompatible();
    void SetIsPresets(bool isPresets) { SetAndNotify(m_isPresets, isPresets, cIsPresetsProperty); }

    bool m_accessGranted = true;
    bool m_firmwareCompatible = true;
    IControlVm& m_controlVm;
    std::int32_t m_viewId = ToViewId(ViewType::None);
    bool m_isVisible = false;
    std::string m_caption = "Settings";
    std::string m_message;
    Vt::Lib::Command m_cmdNavigate;
    IPresetsVm* m_presetsVm;
    bool m_isPresets = false;
    bool m_hasOptions = false;
};

} // namespace Vt::Device::ViewModels::Impl
