#pragma once
// A front-panel pot as a level controller: list index n drives control cluster n - 1 (index 0,
// position -1: no pot). Its sender is the pots state.
#include "devices/solvanecommon/models/impl/GainController.h"

namespace Devices::SolvaneCommon::Models::Impl
{

class Pot final : public GainController
{
public:
    Pot(IGainSender& sender, std::int32_t index, std::string name)
        : GainController(sender, index, index - 1, std::move(name), GainControllerType::Pot)
    {
    }
};

} // namespace Devices::SolvaneCommon::Models::Impl
