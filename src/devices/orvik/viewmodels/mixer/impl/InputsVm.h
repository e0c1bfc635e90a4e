#pragma once
// The "Mixer Inputs" list: one strip per mixer input with the input's own level and mute, of
// which the inputs selected on the page are listed in input order. UI thread.
#include "devices/orvik/viewmodels/mixer/IInputsVm.h"
#include "devices/orvik/viewmodels/mixer/impl/InputStripVm.h"
#include "devices/solvanecommon/viewmodels/mixer/impl/StripListVm.h"

namespace Devices::Orvik::ViewModels::Mixer::Impl
{

class InputsVm final : public SolvaneCommon::ViewModels::Mixer::Impl::StripListVm<InputStripVm>,
                       public virtual Mixer::IInputsVm
{
public:
    InputsVm(Vt::Device::Models::IInputInfos& inputInfos,
             SolvaneCommon::Models::IPairingsState& pairingsState,
             const SolvaneCommon::ViewModels::Mixer::Impl::StripInitData& init,
             const Vt::Common::PotParams& potParams)
        : StripListVm(
              inputInfos, "Mixer Inputs",
              [&](std::uint32_t input)
              { return std::make_unique<InputStripVm>(input, inputInfos, pairingsState, init, potParams); })
    {
    }
};

} // namespace Devices::Orvik::ViewModels::Mixer::Impl
