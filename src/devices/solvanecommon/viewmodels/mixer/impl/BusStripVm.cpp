/*
 * Combines two pairings, the input's own and the current bus's, into the one passed to
 * OnPairingChanged. Input data is read at construction and again when the input's pair is reported
 * as changed; the bus's pairing is pushed in from outside.
 */
#include "devices/solvanecommon/viewmodels/mixer/impl/BusStripVm.h"

#include "devices/solvanecommon/Utils.h"

namespace Devices::SolvaneCommon::ViewModels::Mixer::Impl
{

using Vt::Device::Types::ChannelPairing;

// The mask has one bit per input pair: input 5 gives 1 << 2 = 4, the same bit as input 4. A 32-bit
// mask covers inputs 0 to 63; a higher number would shift too far.
BusStripVm::BusStripVm(std::uint32_t inputNum, Vt::Device::Models::IInputInfos& infos,
                       const StripInitData& init, const Vt::Common::PotParams& potParams)
    : StripVm(Vt::Device::Types::StripType::BusNode, inputNum, init, potParams, "In"), m_inputInfos(infos),
      m_inputPairMask(1u << (inputNum / 2))
{
    SetHasSettings(true);
    InitCloseable(true);
    SetChannelType(Utils::ChannelTypeFrom(infos.Item(static_cast<std::int32_t>(inputNum)).Type()));
    UpdateInputInfo();
}

void BusStripVm::OnViewLoaded()
{
    m_pairings = m_inputInfos.OnPairingsChanged().Subscribe(
        [this](std::uint32_t changes)
        {
            if ((changes & m_inputPairMask) != 0)
                UpdateInputInfo();
        });
}

void BusStripVm::OnViewUnloaded()
{
    m_pairings.Unsubscribe();
}

void BusStripVm::UpdateInputInfo()
{
    const auto& info = m_inputInfos.Item(static_cast<std::int32_t>(Position()));
    SetInputPairing(info.Pairing());
    SetChannelName(info.Name());
    UpdateNames(info.TypeName(), info.Id());
}

void BusStripVm::SetInputPairing(ChannelPairing pairing)
{
    if (pairing == m_inputPairing)
        return;
    m_inputPairing = pairing;
    // Passes on the combined value, which may be unchanged: an input turning mono on a stereo bus
    // still gives Stereo.
    OnPairingChanged(EffectivePairing());
}

void BusStripVm::SetBusPairing(ChannelPairing pairing)
{
    if (pairing == m_busPairing)
        return;
    m_busPairing = pairing;
    OnPairingChanged(EffectivePairing());
}

ChannelPairing BusStripVm::EffectivePairing() const
{
    return m_inputPairing == ChannelPairing::Stereo || m_busPairing == ChannelPairing::Stereo
               ? ChannelPairing::Stereo
               : ChannelPairing::Mono;
}

} // namespace Devices::SolvaneCommon::ViewModels::Mixer::Impl
