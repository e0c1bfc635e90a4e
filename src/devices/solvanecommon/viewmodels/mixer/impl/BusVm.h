#pragma once
// The strip list of the current bus: one input strip per mixer input, of which the shown ones
// are listed in input order, and the caption of the current bus. UI thread.
#include "devices/solvanecommon/viewmodels/mixer/impl/BusStripVm.h"
#include "devices/solvanecommon/viewmodels/mixer/impl/StripListVm.h"

#include <memory>

namespace Devices::SolvaneCommon::ViewModels::Mixer::Impl
{

class BusVm final : public StripListVm<BusStripVm>
{
public:
    BusVm(Vt::Device::Models::IInputInfos& infos, const StripInitData& init,
          const Vt::Common::PotParams& potParams);

    void SetCurrentBus(std::shared_ptr<IBusItemVm> bus);

protected:
    void OnChannelNameChanged(const Vt::Device::Models::NameChangeArgs& e) override;

private:
    void UpdateCaption();

    std::shared_ptr<IBusItemVm> m_currentBus;
};

} // namespace Devices::SolvaneCommon::ViewModels::Mixer::Impl
