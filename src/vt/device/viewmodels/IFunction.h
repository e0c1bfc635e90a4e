#pragma once
// What the control view model tells its current function page.
#include <string>

namespace Vt::Device::ViewModels
{

class IFunction
{
public:
    virtual ~IFunction() = default;

    virtual void SetDeviceName(std::string name) = 0;
    virtual void SetIsAlive(bool isAlive) = 0;
};

} // namespace Vt::Device::ViewModels
