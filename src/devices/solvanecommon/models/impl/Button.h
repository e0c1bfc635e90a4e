#pragma once
// A front-panel button as a mute controller: list index n is control cluster n - 1 (index 0,
// position -1: no button). Its lamp follows the device's status.
#include "devices/solvanecommon/models/impl/MuteController.h"

namespace Devices::SolvaneCommon::Models::Impl
{

class Button final : public MuteController
{
public:
    Button(IMuteSender& sender, std::int32_t index, std::string name)
        : MuteController(sender, index, index - 1, std::move(name), MuteControllerType::Button)
    {
    }
};

} // namespace Devices::SolvaneCommon::Models::Impl
