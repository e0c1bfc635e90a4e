#pragma once
#include <cstdint>

namespace Vt::Updater::ViewModels
{

// What one chosen device shows: its connection while its update is idle (Disconnected,
// Locked, Password, Ready), its update otherwise (Updating, Failed, Success).
enum class UpdatingState : std::int32_t
{
    Disconnected = 0,
    Locked = 1,
    Password = 2,
    Ready = 3,
    Updating = 4,
    Failed = 5,
    Success = 6,
};

} // namespace Vt::Updater::ViewModels
