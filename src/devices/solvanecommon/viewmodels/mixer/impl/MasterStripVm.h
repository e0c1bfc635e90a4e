#pragma once
// The strip of the current bus's output: displayed from the start, not closable, without
// settings unless a model allows them; it takes its kind, names and pairing from the bus the
// page selects.
#include "devices/solvanecommon/viewmodels/mixer/IMasterStrip.h"
#include "devices/solvanecommon/viewmodels/mixer/impl/StripVm.h"
#include "vt/device/models/IBusInfos.h"

namespace Devices::SolvaneCommon::ViewModels::Mixer::Impl
{

class MasterStripVm : public StripVm, public virtual IMasterStrip
{
public:
    MasterStripVm(Vt::Device::Types::StripType type, Vt::Device::Models::IBusInfos& infos,
                  const StripInitData& init, const Vt::Common::PotParams& potParams);

    void SetSelectedBus(std::shared_ptr<IBusItemVm> bus) override;
    void OnViewLoaded() override;
    void OnViewUnloaded() override;

protected:
    // A model may allow settings for some buses.
    virtual void OnBusSelected(std::uint32_t busNum);

private:
    Vt::Device::Models::IBusInfos& m_busInfos;
    std::shared_ptr<IBusItemVm> m_selectedBus;
    Vt::Lib::Subscription m_names;
};

} // namespace Devices::SolvaneCommon::ViewModels::Mixer::Impl
