#pragma once
// Where the device stands in an update, as its progress reply says. Failure and everything
// after it end the update.
#include <cstdint>
#include <string>

namespace Vt::Updater::Models::Protocol
{

enum class UpdateStatus : std::uint8_t
{
    Idle = 0,
    Erasing = 1,
    Receiving = 2,
    Programming = 3,
    Verifying = 4,
    Success = 5,
    Failure = 6,
    BadFormat = 7,
    BadSequence = 8,
    EraseFailed = 9,
    ProgramFailed = 10,
    VerifyFailed = 11,
    Cancelled = 12,
};

// The member's name ("EraseFailed"), or the number for a value the enumeration lacks.
std::string ToString(UpdateStatus status);

} // namespace Vt::Updater::Models::Protocol
