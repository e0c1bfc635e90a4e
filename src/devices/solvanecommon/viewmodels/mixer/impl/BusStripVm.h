#pragma once
// The strip of one mixer input into the current bus. Its gain shows the stereo view when the
// input or the bus is stereo; its names follow the input's info, its pairing the input's pair.
// Created hidden, closable and with settings.
#include "devices/solvanecommon/viewmodels/mixer/IBusItemVm.h"
#include "devices/solvanecommon/viewmodels/mixer/impl/StripVm.h"
#include "vt/device/models/IInputInfos.h"

namespace Devices::SolvaneCommon::ViewModels::Mixer::Impl
{

class BusStripVm final : public StripVm
{
public:
    BusStripVm(std::uint32_t inputNum, Vt::Device::Models::IInputInfos& infos, const StripInitData& init,
               const Vt::Common::PotParams& potParams);

    void OnViewLoaded();
    void OnViewUnloaded();
    void SetInputPairing(Vt::Device::Types::ChannelPairing pairing);
    void SetBusPairing(Vt::Device::Types::ChannelPairing pairing);
    void SetSelectedBus(const IBusItemVm& bus) { SetBusPairing(bus.Pairing()); }
    // Re-reads the input's pairing and names.
    void UpdateInputInfo();

private:
    Vt::Device::Types::ChannelPairing EffectivePairing() const;

    Vt::Device::Models::IInputInfos& m_inputInfos;
    std::uint32_t m_inputPairMask;
    Vt::Device::Types::ChannelPairing m_inputPairing = Vt::Device::Types::ChannelPairing::Mono;
    Vt::Device::Types::ChannelPairing m_busPairing = Vt::Device::Types::ChannelPairing::Mono;
    Vt::Lib::Subscription m_pairings;
};

} // namespace Devices::SolvaneCommon::ViewModels::Mixer::Impl
