/*
 * Ties the pins, the voices and the command sender together around one selected pin,
 * m_masterOutputIndex. A tap on a pin arrives at SetMasterOutputNum, which updates the pins'
 * highlights, then the switches' enabled state, then the derived model. A switch change comes up
 * from a cluster through its voice and leaves as a flat source index for the selected pin.
 */
#include "devices/solvanecommon/viewmodels/dcoutputs/impl/FunctionVm.h"

#include "devices/solvanecommon/DeviceDefs.h"
#include "devices/solvanecommon/models/SettingsParts.h"

namespace Devices::SolvaneCommon::ViewModels::DcOutputs::Impl
{

FunctionVm::FunctionVm(const DeviceParams& deviceParams, Models::ICommandSender& commandSender,
                       Models::ILabelsState& labelsState, Vt::Common::ViewModels::INavigator& navigator)
    : VoicePage(deviceParams, labelsState, navigator, "DC Outputs"), m_deviceParams(deviceParams),
      m_commandSender(commandSender)
{
    for (std::uint32_t pin = 0; pin < DeviceDefs::NumDcOutputs; ++pin)
    {
        m_outputs.push_back(std::make_unique<OutputVm>(static_cast<std::int32_t>(pin), *this));
        m_outputVms.push_back(m_outputs.back().get());
    }
    for (std::uint32_t v = 0; v < deviceParams.NumVoices(); ++v)
        AddVoice(std::make_unique<VoiceVm>(v, *this, deviceParams));
}

void FunctionVm::SetMasterOutputNum(std::int32_t pin)
{
    if (pin == m_masterOutputIndex)
        return;
    m_masterOutputIndex = pin;
    NotifyChanged(cMasterOutputNumProperty);
    for (std::size_t i = 0; i < m_outputs.size(); ++i)
        m_outputs[i]->StoreIsSelected(static_cast<std::int32_t>(i) == pin);
    // Needs the new index stored above, since it looks up that pin's direction.
    UpdateVoicesEnable();
    OnMasterOutputChanged(pin);
}

bool FunctionVm::IsPinSelected() const
{
    // SetMasterOutputNum takes any number, so -1 and anything past the last pin both count as no
    // selection. The test also guards the index into m_outputs below.
    return m_masterOutputIndex >= 0 &&
           static_cast<std::uint32_t>(m_masterOutputIndex) < DeviceDefs::NumDcOutputs;
}

void FunctionVm::UpdateVoicesEnable()
{
    const bool enabled =
        IsPinSelected() && m_outputs[static_cast<std::size_t>(m_masterOutputIndex)]->IsOutput();
    // The flag starts false like the clusters' own, so skipping an unchanged state leaves them in
    // step.
    if (enabled == m_anyOutputSelected)
        return;
    m_anyOutputSelected = enabled;
    for (const auto& voice : VoiceList())
        voice->Enable(enabled);
}

void FunctionVm::SendPinDirection(std::int32_t pin, Vt::Device::Types::IoDirection direction)
{
    m_commandSender.SendDcPinDirection(pin, direction);
}

void FunctionVm::SendSource(std::uint32_t voiceNum, std::uint32_t mixControlNum, bool enabled)
{
    SendSourceIndex(m_deviceParams.ToControlClusterIndex(voiceNum, mixControlNum), enabled);
}

void FunctionVm::SendSource(std::uint32_t source, bool enabled)
{
    // These sources are numbered after all the clusters: with 24 clusters, source 2 becomes index
    // 26.
    SendSourceIndex(m_deviceParams.NumControlClusters() + source, enabled);
}

void FunctionVm::SendSourceIndex(std::uint32_t sourceIndex, bool enabled)
{
    if (IsPinSelected())
        m_commandSender.SendDcOutputSource(m_masterOutputIndex, static_cast<std::int32_t>(sourceIndex),
                                           enabled);
}

void FunctionVm::SendRestoreDefaults()
{
    m_commandSender.SendRestoreDefaults(Models::SettingsParts::DcIo);
}

} // namespace Devices::SolvaneCommon::ViewModels::DcOutputs::Impl
