#pragma once
// What the operation page's panels call to open and close the settings panels in its slots.
namespace Devices::HalvekFamily::ViewModels::Operation
{

class INavigationVm
{
public:
    virtual ~INavigationVm() = default;

    virtual void OpenGameMix() = 0;
    virtual void OpenTeamMix() = 0;
    virtual void OpenTalkSettings() = 0;
    virtual void OpenHpSettings() = 0;
    virtual void CloseSettings() = 0;
    virtual void CloseHpSettings() = 0;
};

} // namespace Devices::HalvekFamily::ViewModels::Operation
