#pragma once
// A mixer location's level set from the page: its sender is the location's gain state, which
// sends the change and keeps it at once. Made Fixed, it shows its fixed volume and pan 0.
#include "devices/solvanecommon/models/impl/GainController.h"

namespace Devices::SolvaneCommon::Models::Impl
{

class DirectGain final : public GainController
{
public:
    DirectGain(IGainSender& sender, std::int32_t position, std::int32_t fixedVolume = 0)
        : GainController(sender, 0, position, cNoName, GainControllerType::Direct, fixedVolume)
    {
    }

    bool SetIsFixed(bool isFixed)
    {
        return StoreType(isFixed ? GainControllerType::Fixed : GainControllerType::Direct);
    }
};

} // namespace Devices::SolvaneCommon::Models::Impl
