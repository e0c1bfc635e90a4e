#pragma once
// Where a mute controller's presses go (state 1 pressed, 0 released).
#include <cstdint>

namespace Devices::SolvaneCommon::Models
{

namespace Impl
{
class MuteController;
}

class IMuteSender
{
public:
    virtual ~IMuteSender() = default;

    virtual void SendButtonState(Impl::MuteController& controller, std::int32_t state) = 0;
};

} // namespace Devices::SolvaneCommon::Models
