#pragma once
// A failed file operation; the message is the system's reason ("Permission denied").
#include <stdexcept>
#include <string>

namespace Platform
{

class FileError : public std::runtime_error
{
public:
    explicit FileError(const std::string& reason, int code = 0) : std::runtime_error(reason), m_code(code) {}

    // The errno value behind the failure, or 0 when it has none.
    int Code() const { return m_code; }

private:
    int m_code;
};

} // namespace Platform
