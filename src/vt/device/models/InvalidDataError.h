#pragma once
// Bytes that do not have the layout they claim: preset data whose parts do not add up, a stored
// record whose lengths run past its end.
#include <stdexcept>
#include <string>

namespace Vt::Device::Models
{

class InvalidDataError : public std::runtime_error
{
public:
    explicit InvalidDataError(const std::string& message) : std::runtime_error(message) {}
};

} // namespace Vt::Device::Models
