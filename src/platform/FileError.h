#pragma once
// A failed file operation; the message is the system's reason ("Permission denied").
#include <stdexcept>
#include <string>

namespace Platform
{

class FileError : public std::runtime_error
{
public:
    explicit FileError(const std::string& reason) : std::runtime_error(reason) {}
};

} // namespace Platform
