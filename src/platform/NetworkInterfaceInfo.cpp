/*
 * Turns a status into a string literal, which stays valid for the whole run and is not freed by
 * the caller.
 */
#include "platform/NetworkInterfaceInfo.h"

namespace Platform
{

const char* ToString(OperationalStatus status)
{
    switch (status)
    {
    case OperationalStatus::Up:
        return "Up";
    case OperationalStatus::Down:
        return "Down";
    case OperationalStatus::Testing:
        return "Testing";
    case OperationalStatus::Unknown:
        return "Unknown";
    case OperationalStatus::Dormant:
        return "Dormant";
    case OperationalStatus::NotPresent:
        return "NotPresent";
    case OperationalStatus::LowerLayerDown:
        return "LowerLayerDown";
    }
    // Reached only by a value outside the listed enumerators, such as a cast 0 or 8.
    return "Unknown";
}

} // namespace Platform
