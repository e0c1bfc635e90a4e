#pragma once
// A preset that must not reach this device (made for another kind of it), refused before
// anything is sent. The text is what the user is shown.
#include <stdexcept>
#include <string>

namespace Vt::Device::Models
{

class PresetRefusedError : public std::runtime_error
{
public:
    explicit PresetRefusedError(const std::string& message) : std::runtime_error(message) {}
};

} // namespace Vt::Device::Models
