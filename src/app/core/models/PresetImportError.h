#pragma once
// Why a preset export file could not be imported; the message is what the user is shown.
#include <stdexcept>
#include <string>

namespace ToberController::Models
{

class PresetImportError : public std::runtime_error
{
public:
    static constexpr const char* cFileError = "File error";
    static constexpr const char* cFormatError = "File format error";
    static constexpr const char* cWrongProduct = "Wrong product";

    explicit PresetImportError(const std::string& message) : std::runtime_error(message) {}
};

} // namespace ToberController::Models
