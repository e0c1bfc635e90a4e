#include "devices/tarninputs/models/impl/DeviceState.h"

#include "devices/tarninputs/models/ProtocolDefs.h"

namespace Devices::TarnInputs::Models::Impl
{

DeviceState::DeviceState(std::unique_ptr<Impl::StatusReceiver> statusReceiver,
                         const Vt::Device::Models::DeviceInfo& info, std::uint32_t numChannels)
    : Vt::Device::Models::Impl::DeviceState(std::move(statusReceiver), info), m_capturedMeters(numChannels, 0)
{
}

std::shared_ptr<Vt::Device::Models::IPreset>
DeviceState::SerialisePresets(const std::string& name, Vt::Device::Models::Impl::BlockSerialiser& serialiser)
{
    // The layout of the input settings part is known only as the status shows it, so only a
    // demonstration device, which applies presets to itself, carries it. A real unit must never
    // be sent a part in a layout it may read differently (gains, phantom power).
    if (IsFake())
    {
        auto& writer = serialiser.StartBlock(static_cast<std::uint8_t>(PresetType::Inputs));
        writer.WriteBytes(StatusReceiver().InputSettings());
        serialiser.EndBlock();
    }
    return Vt::Device::Models::Impl::DeviceState::SerialisePresets(name, serialiser);
}

void DeviceState::DeserialisePresetPart(std::uint8_t type, std::span<const std::uint8_t> payload)
{
    if (type == static_cast<std::uint8_t>(PresetType::Inputs))
        StatusReceiver().ApplyInputSettings(payload);
}

std::span<const std::uint8_t> DeviceState::CaptureMeters()
{
    StatusReceiver().GetMeterPeaks(m_capturedMeters);
    return m_capturedMeters;
}

} // namespace Devices::TarnInputs::Models::Impl
