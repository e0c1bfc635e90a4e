#pragma once
// One button on the "Button Relations" page: its id, label, role, whether it is the master of
// any link, and its link to the current master (the user's choice is sent, once it changed).
#include "devices/solvanecommon/viewmodels/buttonlinks/ButtonRole.h"
#include "vt/device/types/ButtonLinkEx.h"
#include "vt/lib/INotifyPropertyChanged.h"

#include <string>

namespace Devices::SolvaneCommon::ViewModels::ButtonLinks
{

class IControlClusterVm : public virtual Vt::Lib::INotifyPropertyChanged
{
public:
    static constexpr const char* cLabelProperty = "Label";
    static constexpr const char* cLinkTypeProperty = "LinkType";
    static constexpr const char* cRoleProperty = "Role";
    static constexpr const char* cHasLinksProperty = "HasLinks";

    ~IControlClusterVm() override = default;

    virtual std::string Id() const = 0;
    virtual const std::string& Label() const = 0;
    virtual Vt::Device::Types::ButtonLinkEx LinkType() const = 0;
    virtual void SetLinkType(Vt::Device::Types::ButtonLinkEx link) = 0;
    virtual ButtonRole Role() const = 0;
    virtual bool HasLinks() const = 0;
    virtual void OnMasterTapped() = 0;
};

} // namespace Devices::SolvaneCommon::ViewModels::ButtonLinks
