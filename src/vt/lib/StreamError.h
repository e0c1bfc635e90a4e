#pragma once
// A binary reader ran past the end of its stream, or a writer's stream took fewer bytes than given.
#include <stdexcept>
#include <string>

namespace Vt::Lib
{

class StreamError : public std::runtime_error
{
public:
    explicit StreamError(const std::string& message) : std::runtime_error(message) {}
};

} // namespace Vt::Lib
