#pragma once
// One stereo pair of the TarnE's operation page and its two channels: follows the device's
// reports and locks as its page hands them over, sends the user's input choice, and opens or
// closes its settings panel. Lives on the UI thread.
#include "devices/tarne/viewmodels/operation/IChannelPairVm.h"
#include "devices/tarne/viewmodels/operation/impl/ChannelVm.h"

#include <any>

namespace Devices::TarnE::ViewModels::Operation::Impl
{

class ChannelPairVm : public Vt::Lib::Notifier, public virtual IChannelPairVm
{
public:
    // The page outlives its pairs (it owns them).
    ChannelPairVm(Operation::IFunctionVm& functionVm, std::int32_t pair);

    Operation::IFunctionVm& FunctionVm() const override { return m_functionVm; }
    std::int32_t ChannelPairNumber() const override { return m_channelPairNumber; }
    const std::array<std::shared_ptr<IChannelVm>, 2>& ChannelVms() const override { return m_channelVms; }
    std::int32_t SettingsViewId() const override { return m_settingsViewId; }
    Vt::Device::Types::InputChoice InputChoice() const override { return m_inputChoice; }
    void SetInputChoice(Vt::Device::Types::InputChoice choice) override;
    Vt::Device::Types::SelectedInput SelectedInput() const override { return m_selectedInput; }
    Vt::Device::Types::Srate Aes3InSampleRate() const override { return m_aes3InSampleRate; }
    bool IsAes3InLocked() const override { return m_isAes3InLocked; }
    bool IsAes3OutLocked() const override { return m_isAes3OutLocked; }
    const Vt::Lib::Command& CmdNavigate() const override { return m_cmdNavigate; }

    // side 0: channel 2p, 1: channel 2p + 1.
    ChannelVm& Channel(std::int32_t side) const { return *m_channels[static_cast<std::size_t>(side & 1)]; }

    // From the device: nothing is sent.
    void UpdateInputChoice(Vt::Device::Types::InputChoice choice);
    void UpdateSelectedInput(Vt::Device::Types::SelectedInput input);
    void UpdateAes3InSampleRate(Vt::Device::Types::Srate rate);
    void UpdateAes3InLock(bool locked);
    void UpdateAes3OutLock(bool locked);

private:
    // Both channels show the receiver's lock while the pair uses its AES3 input; a line input
    // is never shown as unlocked.
    void SetInLockState();
    void OnCmdNavigate(const std::any& parameter);

    Operation::IFunctionVm& m_functionVm;
    std::int32_t m_channelPairNumber;
    Vt::Lib::Command m_cmdNavigate;
    std::array<std::shared_ptr<ChannelVm>, 2> m_channels;
    std::array<std::shared_ptr<IChannelVm>, 2> m_channelVms;
    std::int32_t m_settingsViewId = 0;
    Vt::Device::Types::InputChoice m_inputChoice = Vt::Device::Types::InputChoice::Auto;
    Vt::Device::Types::SelectedInput m_selectedInput = Vt::Device::Types::SelectedInput::Analogue;
    Vt::Device::Types::Srate m_aes3InSampleRate = Vt::Device::Types::Srate::SrUnknown;
    bool m_isAes3InLocked = false;
    bool m_isAes3OutLocked = false;
};

} // namespace Devices::TarnE::ViewModels::Operation::Impl
