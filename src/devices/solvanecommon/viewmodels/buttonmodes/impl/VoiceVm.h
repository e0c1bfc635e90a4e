#pragma once
// A voice of the button modes page: its clusters' commands go out with the cluster's index
// (voice × clusters per voice + cluster); its pan lock is sent by the user's setter and shown
// from the device by StorePanLock.
#include "devices/solvanecommon/DeviceParams.h"
#include "devices/solvanecommon/models/ICommandSender.h"
#include "devices/solvanecommon/viewmodels/buttonmodes/IVoiceVm.h"
#include "devices/solvanecommon/viewmodels/buttonmodes/impl/ControlClusterVm.h"
#include "devices/solvanecommon/viewmodels/impl/VoiceVmBase.h"
#include "vt/device/types/LockState.h"

namespace Devices::SolvaneCommon::ViewModels::ButtonModes::Impl
{

class VoiceVm final : public ViewModels::Impl::VoiceVmBase<IVoiceVm, ControlClusterVm, IControlClusterVm>
{
public:
    VoiceVm(Models::ICommandSender& commandSender, std::uint32_t voiceNum, const DeviceParams& deviceParams);

    bool PanLocked() const override { return m_panLock != Vt::Device::Types::LockState::Unlocked; }
    void SetPanLocked(bool locked) override;
    void SendButtonMode(std::uint32_t mixControlNum, Vt::Device::Types::ButtonMode mode) override;
    void SendPotRange(std::uint32_t mixControlNum, Vt::Device::Types::RangeType range) override;

    void StorePanLock(Vt::Device::Types::LockState lock);
    void UpdateButtonMode(std::uint32_t mixControlNum, Vt::Device::Types::ButtonMode mode);
    void UpdatePotRange(std::uint32_t mixControlNum, Vt::Device::Types::RangeType range);

private:
    std::int32_t ClusterIndex(std::uint32_t mixControlNum) const;

    Models::ICommandSender& m_commandSender;
    const DeviceParams& m_deviceParams;
    Vt::Device::Types::LockState m_panLock = Vt::Device::Types::LockState::Unlocked;
};

} // namespace Devices::SolvaneCommon::ViewModels::ButtonModes::Impl
