#pragma once
// A preset was asked of a device whose reports have not all arrived yet: its settings mirror
// still holds defaults in places, which must never pass for the device's own settings.
#include <stdexcept>

namespace Vt::Device::Models
{

class StateNotReadError : public std::runtime_error
{
public:
    StateNotReadError() : std::runtime_error("The device's settings are not read yet") {}
};

} // namespace Vt::Device::Models
