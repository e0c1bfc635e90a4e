#pragma once
// A position, offset or size outside its bound. The parameter name tells which one
// ("ReadPosition", "WritePosition", "offset", ...); the operation that raised it changed nothing.
#include <stdexcept>
#include <string>

namespace Vt::Lib
{

class RangeError : public std::out_of_range
{
public:
    explicit RangeError(const std::string& paramName)
        : std::out_of_range(paramName + " is out of range"), m_paramName(paramName)
    {
    }

    const std::string& ParamName() const noexcept { return m_paramName; }

private:
    std::string m_paramName;
};

} // namespace Vt::Lib
