#pragma once
// The strip of one mixer input's own level and mute (input gain locations 2304 to 2351): named,
// paired and metered after the input's info (a pair: its left meter and the next), which it
// re-reads when its input pair changes while loaded. Setting IsStereo asks the device to join
// or split the pair and stores nothing: the pairing's announcement brings the new value.
// Created hidden, closable and with settings. UI thread.
#include "devices/orvik/viewmodels/mixer/impl/MeteredStripVm.h"
#include "devices/solvanecommon/models/IPairingsState.h"
#include "devices/solvanecommon/viewmodels/mixer/impl/StripVm.h"
#include "vt/device/models/IInputInfos.h"

namespace Devices::Orvik::ViewModels::Mixer::Impl
{

class InputStripVm final : public MeteredStripVm<SolvaneCommon::ViewModels::Mixer::Impl::StripVm>
{
public:
    InputStripVm(std::uint32_t position, Vt::Device::Models::IInputInfos& inputInfos,
                 SolvaneCommon::Models::IPairingsState& pairingsState,
                 const SolvaneCommon::ViewModels::Mixer::Impl::StripInitData& init,
                 const Vt::Common::PotParams& potParams);

    void SetIsStereo(bool isStereo) override;
    void OnViewLoaded();
    void OnViewUnloaded();
    // Re-reads the input's pairing and names.
    void UpdateInputInfo();

protected:
    std::int32_t GetStripViewType() const override;

private:
    Vt::Device::Models::IInputInfos& m_inputInfos;
    SolvaneCommon::Models::IPairingsState& m_pairingsState;
    std::uint32_t m_inputPairMask;
    Vt::Lib::Subscription m_pairings;
};

} // namespace Devices::Orvik::ViewModels::Mixer::Impl
