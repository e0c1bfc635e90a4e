#pragma once
// The device selector as the page's view model drives it: discovery runs between Activate and
// Deactivate, and Deactivate closes every device of the page.
namespace Vt::GroupControl::ViewModels
{

class IDeviceSelector
{
public:
    virtual ~IDeviceSelector() = default;
    virtual void Activate() = 0;
    virtual void Deactivate() = 0;
};

} // namespace Vt::GroupControl::ViewModels
