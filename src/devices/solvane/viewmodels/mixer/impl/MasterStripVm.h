#pragma once
// The Solvane's master strip: only a local output (bus below 13) has settings; a Dante bus's
// strip loses them, closing them when they were open.
#include "devices/solvanecommon/viewmodels/mixer/impl/MasterStripVm.h"

namespace Devices::Solvane::ViewModels::Mixer::Impl
{

class MasterStripVm final : public SolvaneCommon::ViewModels::Mixer::Impl::MasterStripVm
{
public:
    MasterStripVm(Vt::Device::Models::IBusInfos& infos,
                  const SolvaneCommon::ViewModels::Mixer::Impl::StripInitData& init,
                  const Vt::Common::PotParams& potParams);

protected:
    void OnBusSelected(std::uint32_t busNum) override;
};

} // namespace Devices::Solvane::ViewModels::Mixer::Impl
