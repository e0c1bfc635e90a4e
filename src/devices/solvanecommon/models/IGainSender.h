#pragma once
// Where a gain controller's changes go: the sender sends the command and updates the controller
// where its kind says so.
#include <cstdint>

namespace Devices::SolvaneCommon::Models
{

namespace Impl
{
class GainController;
}

class IGainSender
{
public:
    virtual ~IGainSender() = default;

    virtual void SendVolume(Impl::GainController& controller, std::int32_t volume) = 0;
    virtual void SendPan(Impl::GainController& controller, std::int32_t pan) = 0;
};

} // namespace Devices::SolvaneCommon::Models
