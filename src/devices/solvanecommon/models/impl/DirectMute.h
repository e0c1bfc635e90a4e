#pragma once
// A mixer location's mute set from the page: its sender is the location's mute state. Its lamp
// is lit while the location is not muted; made Fixed, the lamp stays lit.
#include "devices/solvanecommon/models/impl/MuteController.h"

namespace Devices::SolvaneCommon::Models::Impl
{

class DirectMute final : public MuteController
{
public:
    DirectMute(IMuteSender& sender, std::int32_t position)
        : MuteController(sender, 0, position, cNoName, MuteControllerType::Direct)
    {
    }

    bool SetIsFixed(bool isFixed)
    {
        return StoreType(isFixed ? MuteControllerType::Fixed : MuteControllerType::Direct);
    }
};

} // namespace Devices::SolvaneCommon::Models::Impl
