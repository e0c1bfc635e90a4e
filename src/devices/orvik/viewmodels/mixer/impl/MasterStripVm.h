#pragma once
// The Orvik's master strip, the output of the selected bus: stereo when the bus pair is (a
// change of its stereo flag is stored and sent once), its output's meters, and for a line
// output whose monitor's line-out is on, rerouted: the output then carries the monitor, so the
// strip shows no level of its own. Mix buses are "Bus" strips without level controls. Follows
// the monitors' line-outs while loaded. UI thread.
#include "devices/orvik/models/IMonitorState.h"
#include "devices/orvik/viewmodels/mixer/IMasterStripVm.h"
#include "devices/orvik/viewmodels/mixer/impl/MeteredStripVm.h"
#include "devices/solvanecommon/models/IPairingsState.h"
#include "devices/solvanecommon/viewmodels/mixer/impl/MasterStripVm.h"

namespace Devices::Orvik::ViewModels::Mixer::Impl
{

class MasterStripVm final : public MeteredStripVm<SolvaneCommon::ViewModels::Mixer::Impl::MasterStripVm>,
                            public virtual Mixer::IMasterStripVm
{
public:
    MasterStripVm(Vt::Device::Models::IBusInfos& busInfos, Models::IMonitorState& monitorState,
                  SolvaneCommon::Models::IPairingsState& pairingsState,
                  const SolvaneCommon::ViewModels::Mixer::Impl::StripInitData& init,
                  const Vt::Common::PotParams& potParams);

    void SetIsStereo(bool isStereo) override;
    bool IsRerouted() const override { return m_isRerouted; }
    // Only a line output: switches its monitor's line-out.
    void SetIsRerouted(bool isRerouted) override;

    void OnViewLoaded() override;
    void OnViewUnloaded() override;

protected:
    void OnPairingChanged(Vt::Device::Types::ChannelPairing pairing) override;
    void OnBusSelected(std::uint32_t busNum) override;
    std::int32_t GetStripViewType() const override;

private:
    // The monitor whose line-out the selected line output carries, or -1.
    std::int32_t LineOutMonitor() const;
    void StoreIsRerouted(bool isRerouted);

    Vt::Device::Models::IBusInfos& m_busInfos;
    Models::IMonitorState& m_monitorState;
    SolvaneCommon::Models::IPairingsState& m_pairingsState;
    bool m_isRerouted = false;
    Vt::Lib::Subscription m_lineOuts;
};

} // namespace Devices::Orvik::ViewModels::Mixer::Impl
