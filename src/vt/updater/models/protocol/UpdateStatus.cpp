/*
 * Turns a status byte into text by using its value as an index into a name table, whose order must
 * therefore match the enumeration's values.
 */
#include "vt/updater/models/protocol/UpdateStatus.h"

#include <array>

namespace Vt::Updater::Models::Protocol
{

std::string ToString(UpdateStatus status)
{
    static constexpr std::array<const char*, 13> cNames = {
        "Idle",      "Erasing",     "Receiving",   "Programming",   "Verifying",    "Success",  "Failure",
        "BadFormat", "BadSequence", "EraseFailed", "ProgramFailed", "VerifyFailed", "Cancelled"};
    const auto index = static_cast<std::size_t>(status);
    // 9 gives "EraseFailed"; 13 is past the table and gives "13".
    return index < cNames.size() ? cNames[index] : std::to_string(index);
}

} // namespace Vt::Updater::Models::Protocol
