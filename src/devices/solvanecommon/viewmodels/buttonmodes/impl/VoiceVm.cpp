/*
 * Turns the user's changes into commands: the pan lock goes out with the voice number, button
 * modes and pot ranges with a cluster index for the whole device. Device values come in through
 * StorePanLock and the Update methods, which send nothing.
 */
#include "devices/solvanecommon/viewmodels/buttonmodes/impl/VoiceVm.h"

namespace Devices::SolvaneCommon::ViewModels::ButtonModes::Impl
{

using Vt::Device::Types::LockState;

VoiceVm::VoiceVm(Models::ICommandSender& commandSender, std::uint32_t voiceNum,
                 const DeviceParams& deviceParams)
    : VoiceVmBase(voiceNum), m_commandSender(commandSender), m_deviceParams(deviceParams)
{
    for (std::uint32_t m = 0; m < deviceParams.NumControlClustersPerVoice(); ++m)
        AddCluster(std::make_unique<ControlClusterVm>(m, *this));
}

void VoiceVm::SetPanLocked(bool locked)
{
    const LockState lock = locked ? LockState::Locked : LockState::Unlocked;
    // Compares the lock states themselves and not PanLocked(), which counts every state except
    // Unlocked as locked.
    if (lock == m_panLock)
        return;
    // Stored before the send, so repeating the same choice ends at the test above.
    m_panLock = lock;
    m_commandSender.SendPotPanLock(static_cast<std::int32_t>(Index()), lock);
}

void VoiceVm::SendButtonMode(std::uint32_t mixControlNum, Vt::Device::Types::ButtonMode mode)
{
    m_commandSender.SendButtonMode(ClusterIndex(mixControlNum), mode);
}

void VoiceVm::SendPotRange(std::uint32_t mixControlNum, Vt::Device::Types::RangeType range)
{
    m_commandSender.SendPotRange(ClusterIndex(mixControlNum), range);
}

void VoiceVm::StorePanLock(LockState lock)
{
    SetAndNotify(m_panLock, lock, cPanLockedProperty);
}

void VoiceVm::UpdateButtonMode(std::uint32_t mixControlNum, Vt::Device::Types::ButtonMode mode)
{
    // A number past the last cluster is dropped, so a report for it changes nothing.
    if (mixControlNum < Clusters().size())
        Cluster(mixControlNum).StoreButtonMode(mode);
}

void VoiceVm::UpdatePotRange(std::uint32_t mixControlNum, Vt::Device::Types::RangeType range)
{
    if (mixControlNum < Clusters().size())
        Cluster(mixControlNum).StorePotRange(range);
}

std::int32_t VoiceVm::ClusterIndex(std::uint32_t mixControlNum) const
{
    // With 3 clusters per voice, cluster 1 of voice 2 gives 2 × 3 + 1 = 7. The cluster number is
    // not checked here.
    return static_cast<std::int32_t>(m_deviceParams.ToControlClusterIndex(Index(), mixControlNum));
}

} // namespace Devices::SolvaneCommon::ViewModels::ButtonModes::Impl
