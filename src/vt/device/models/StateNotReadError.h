#pragma once
// A preset was asked of a device whose reports have not all arrived yet: its settings mirror
// still holds defaults in places, which must never pass for the device's own settings. The text
// is what the user is shown.
#include <stdexcept>

namespace Vt::Device::Models
{

class StateNotReadError : public std::runtime_error
{
public:
    StateNotReadError()
        : std::runtime_error("The device's settings have not all been read yet; try again in a moment")
    {
    }
};

} // namespace Vt::Device::Models
