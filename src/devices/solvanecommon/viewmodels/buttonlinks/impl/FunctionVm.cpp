/*
 * Keeps the one master of the whole page as a voice and cluster pair. Taps reach it from a cluster
 * through its voice, and it hands the new roles back down; link choices take the same way up and
 * become commands from the master to the slave. m_masterVoiceNum alone tells whether there is a
 * master.
 */
#include "devices/solvanecommon/viewmodels/buttonlinks/impl/FunctionVm.h"

#include "devices/solvanecommon/models/SettingsParts.h"

namespace Devices::SolvaneCommon::ViewModels::ButtonLinks::Impl
{

FunctionVm::FunctionVm(const DeviceParams& deviceParams, Models::ICommandSender& commandSender,
                       Models::ILabelsState& labelsState, Vt::Common::ViewModels::INavigator& navigator)
    : VoicePage(deviceParams, labelsState, navigator, "Button Relations"), m_deviceParams(deviceParams),
      m_commandSender(commandSender)
{
    for (std::uint32_t v = 0; v < deviceParams.NumVoices(); ++v)
        AddVoice(std::make_unique<VoiceVm>(*this, v, deviceParams));
}

void FunctionVm::OnMasterTapped(std::uint32_t voiceNum, std::uint32_t mixControlNum)
{
    // Bad numbers are turned away before any role changes.
    if (voiceNum >= m_deviceParams.NumVoices() ||
        mixControlNum >= m_deviceParams.NumControlClustersPerVoice())
        return;
    // A second tap on the master ends the selection. Only the voice number is reset, because the
    // cluster number means nothing without it.
    if (m_masterVoiceNum == voiceNum && m_masterMixControlNum == mixControlNum)
    {
        for (const auto& voice : VoiceList())
            voice->MakeAllIdle();
        m_masterVoiceNum = cNoMaster;
        OnMasterButtonChanged(cNoMaster);
        return;
    }
    // Every button becomes a slave first, the old master too; promoting the new master before this
    // loop would lose its role again.
    for (const auto& voice : VoiceList())
        voice->MakeAllSlave();
    // Stored before OnMasterButtonChanged, so a derived class that calls MasterVoiceNum() there
    // gets the new master.
    m_masterVoiceNum = voiceNum;
    m_masterMixControlNum = mixControlNum;
    Voice(voiceNum).MakeMaster(mixControlNum);
    OnMasterButtonChanged(m_deviceParams.ToControlClusterIndex(voiceNum, mixControlNum));
}

void FunctionVm::SendButtonLink(std::uint32_t slaveVoiceNum, std::uint32_t slaveMixControlNum,
                                Vt::Device::Types::ButtonLinkEx link)
{
    // cNoMaster is never below the voice count, so this also stops a send with no master.
    if (m_masterVoiceNum >= m_deviceParams.NumVoices())
        return;
    m_commandSender.SendButtonLink(
        static_cast<std::int32_t>(
            m_deviceParams.ToControlClusterIndex(m_masterVoiceNum, m_masterMixControlNum)),
        static_cast<std::int32_t>(m_deviceParams.ToControlClusterIndex(slaveVoiceNum, slaveMixControlNum)),
        link);
}

void FunctionVm::SendRestoreDefaults()
{
    m_commandSender.SendRestoreDefaults(Models::SettingsParts::ButtonLinks);
}

} // namespace Devices::SolvaneCommon::ViewModels::ButtonLinks::Impl
