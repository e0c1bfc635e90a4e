/*
 * Builds the voices of the page and turns its two restores into commands. The clusters' own
 * commands do not pass through here, since each voice gets the command sender and uses it
 * directly.
 */
#include "devices/solvanecommon/viewmodels/buttonmodes/impl/FunctionVm.h"

#include "devices/solvanecommon/models/SettingsParts.h"

namespace Devices::SolvaneCommon::ViewModels::ButtonModes::Impl
{

FunctionVm::FunctionVm(const DeviceParams& deviceParams, Models::ICommandSender& commandSender,
                       Models::ILabelsState& labelsState, Vt::Common::ViewModels::INavigator& navigator)
    : VoicePage(deviceParams, labelsState, navigator, "Pot Ranges and Button Modes"),
      m_commandSender(commandSender)
{
    for (std::uint32_t v = 0; v < deviceParams.NumVoices(); ++v)
        AddVoice(std::make_unique<VoiceVm>(commandSender, v, deviceParams));
}

void FunctionVm::SendRestoreDefaultRanges()
{
    // No stored range changes here; the clusters change when values arrive through the voices'
    // UpdatePotRange.
    m_commandSender.SendRestoreDefaults(Models::SettingsParts::PotSettings);
}

void FunctionVm::SendRestoreDefaultModes()
{
    m_commandSender.SendRestoreDefaults(Models::SettingsParts::ButtonModes);
}

} // namespace Devices::SolvaneCommon::ViewModels::ButtonModes::Impl
