#pragma once
// The view model of a device panel's overlay: which box it shows (ViewId, a ViewType or a
// module's id), its caption and message, and the navigation among the boxes. Raises
// "IsVisible", "IsPresets", "HasOptions", "Caption", "Message" and "ViewId".
#include "vt/common/viewmodels/INavigator.h"
#include "vt/lib/Command.h"
#include "vt/lib/INotifyPropertyChanged.h"

#include <cstdint>
#include <string>

namespace Vt::Device::ViewModels
{

class IPresetsVm;

class IControlPanelVm : public virtual Vt::Lib::INotifyPropertyChanged,
                        public virtual Vt::Common::ViewModels::INavigator
{
public:
    // The names it raises, for the raising and the bindings alike.
    static constexpr const char* cIsVisibleProperty = "IsVisible";
    static constexpr const char* cIsPresetsProperty = "IsPresets";
    static constexpr const char* cHasOptionsProperty = "HasOptions";
    static constexpr const char* cCaptionProperty = "Caption";
    static constexpr const char* cMessageProperty = "Message";
    static constexpr const char* cViewIdProperty = "ViewId";

    ~IControlPanelVm() override = default;

    virtual bool IsVisible() const = 0;
    // True while the presets box is the box shown.
    virtual bool IsPresets() const = 0;
    // The module has an options box.
    virtual bool HasOptions() const = 0;
    virtual std::string Caption() const = 0;
    // The text of the message box (ViewType::Message).
    virtual std::string Message() const = 0;
    virtual std::int32_t ViewId() const = 0;
    // The device's presets; null for a device without presets.
    virtual IPresetsVm* PresetsVm() const = 0;
    // The buttons' navigation command; its parameter is a NavigateTo (or its integer). It can
    // execute only while access is granted and the firmware is compatible; NavigateTo of
    // INavigator navigates regardless.
    virtual Vt::Lib::Command& CmdNavigate() = 0;
};

} // namespace Vt::Device::ViewModels
