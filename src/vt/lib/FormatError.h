#pragma once
// Text that does not have the form a parser expects (not a number, a field too large).
#include <stdexcept>
#include <string>

namespace Vt::Lib
{

class FormatError : public std::invalid_argument
{
public:
    explicit FormatError(const std::string& message = "Input string was not in a correct format")
        : std::invalid_argument(message)
    {
    }
};

} // namespace Vt::Lib
