/*
 * Holds the selected pin and keeps pins, clusters and model in step with it. A tap on a pin comes
 * in through SetMasterInputNum, which passes the change on to all three. Operations are sent for
 * the selected pin, while a mode is sent for the pin that asks, selected or not.
 */
#include "devices/solvanecommon/viewmodels/dcinputs/impl/FunctionVm.h"

#include "devices/solvanecommon/DeviceDefs.h"
#include "devices/solvanecommon/models/SettingsParts.h"

namespace Devices::SolvaneCommon::ViewModels::DcInputs::Impl
{

FunctionVm::FunctionVm(const DeviceParams& deviceParams, Models::ICommandSender& commandSender,
                       Models::ILabelsState& labelsState, Vt::Common::ViewModels::INavigator& navigator)
    : VoicePage(deviceParams, labelsState, navigator, "DC Inputs"), m_deviceParams(deviceParams),
      m_commandSender(commandSender)
{
    for (std::uint32_t pin = 0; pin < DeviceDefs::NumDcInputs; ++pin)
    {
        // m_inputs owns the pins and m_inputVms lists the same objects in the same order for the
        // interface; they stay in place when the vectors grow.
        m_inputs.push_back(std::make_unique<InputVm>(pin, *this));
        m_inputVms.push_back(m_inputs.back().get());
    }
    for (std::uint32_t v = 0; v < deviceParams.NumVoices(); ++v)
        AddVoice(std::make_unique<VoiceVm>(v, *this, deviceParams));
}

void FunctionVm::SetMasterInputNum(std::uint32_t pin)
{
    // Also ends a repeated cNone, such as when a pin becomes an output with nothing selected.
    if (pin == m_masterInputIndex)
        return;
    m_masterInputIndex = pin;
    NotifyChanged(cMasterInputNumProperty);
    // For pin 2 only m_inputs[2] is marked selected; cNone matches no pin and so clears them all.
    for (std::uint32_t i = 0; i < m_inputs.size(); ++i)
        m_inputs[i]->StoreIsSelected(i == pin);
    const bool enabled = pin < DeviceDefs::NumDcInputs;
    for (const auto& voice : VoiceList())
        voice->Enable(enabled);
    // Comes last, so the model finds the selection stored and the clusters switched before it
    // reacts.
    OnMasterInputChanged(pin);
}

void FunctionVm::SendMode(std::uint32_t inputIndex, Vt::Device::Types::ButtonMode mode)
{
    m_commandSender.SendDcInputMode(static_cast<std::int32_t>(inputIndex), static_cast<std::int32_t>(mode));
}

void FunctionVm::SendOperation(std::uint32_t slaveVoiceNum, std::uint32_t slaveMixControlNum,
                               Models::DcInputOperation operation)
{
    if (m_masterInputIndex >= DeviceDefs::NumDcInputs)
        return;
    m_commandSender.SendDcInputOperation(
        static_cast<std::int32_t>(m_masterInputIndex),
        static_cast<std::int32_t>(m_deviceParams.ToControlClusterIndex(slaveVoiceNum, slaveMixControlNum)),
        operation);
}

void FunctionVm::SendRestoreDefaults()
{
    m_commandSender.SendRestoreDefaults(Models::SettingsParts::DcIo);
}

} // namespace Devices::SolvaneCommon::ViewModels::DcInputs::Impl
