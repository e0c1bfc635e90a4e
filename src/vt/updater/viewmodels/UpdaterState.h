#pragma once
#include <cstdint>

namespace Vt::Updater::ViewModels
{

// Where the maintenance page stands: choosing, connected, running, and the run's result.
enum class UpdaterState : std::int32_t
{
    Idle = 0,
    Ready = 1,
    Updating = 2,
    Success = 3,
    Failure = 4,
};

} // namespace Vt::Updater::ViewModels
