#pragma once
// The "Button Relations" page's common part: the master selection, which lives here and is told
// to the model (OnMasterButtonChanged: the master's cluster index, or cNoMaster), the link
// commands for the current master, and the restore. A model derives it to point its state at
// the master and feed in the device's links. UI thread.
#include "devices/solvanecommon/models/ICommandSender.h"
#include "devices/solvanecommon/viewmodels/buttonlinks/impl/VoiceVm.h"
#include "devices/solvanecommon/viewmodels/impl/VoicePage.h"

namespace Devices::SolvaneCommon::ViewModels::ButtonLinks::Impl
{

class FunctionVm : public ViewModels::Impl::VoicePage<VoiceVm, IVoiceVm>,
                   public virtual ButtonLinks::IFunctionVm
{
public:
    static constexpr std::uint32_t cNoMaster = 0xFFFFFFFFu;

    const std::vector<IVoiceVm*>& VoiceVms() const override { return Voices(); }
    void OnMasterTapped(std::uint32_t voiceNum, std::uint32_t mixControlNum) override;
    void SendButtonLink(std::uint32_t slaveVoiceNum, std::uint32_t slaveMixControlNum,
                        Vt::Device::Types::ButtonLinkEx link) override;
    void SendRestoreDefaults() override;

protected:
    FunctionVm(const DeviceParams& deviceParams, Models::ICommandSender& commandSender,
               Models::ILabelsState& labelsState, Vt::Common::ViewModels::INavigator& navigator);

    virtual void OnMasterButtonChanged(std::uint32_t buttonNum) = 0;

    std::uint32_t MasterVoiceNum() const { return m_masterVoiceNum; }
    std::uint32_t MasterMixControlNum() const { return m_masterMixControlNum; }

private:
    const DeviceParams& m_deviceParams;
    Models::ICommandSender& m_commandSender;
    std::uint32_t m_masterVoiceNum = cNoMaster;
    std::uint32_t m_masterMixControlNum = 0;
};

} // namespace Devices::SolvaneCommon::ViewModels::ButtonLinks::Impl
