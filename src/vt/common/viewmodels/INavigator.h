#pragma once
#include <cstdint>

namespace Vt::Common::ViewModels
{

// Switches the shown function of one device panel to the view type where.
class INavigator
{
public:
    virtual ~INavigator() = default;
    virtual void NavigateTo(std::int32_t where) = 0;
};

} // namespace Vt::Common::ViewModels
