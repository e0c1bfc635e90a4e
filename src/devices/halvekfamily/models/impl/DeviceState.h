#pragma once
// A Halvek station's state: the framework's (unit report, channel names, presets) plus the
// status receiver and the system, mixer and logic states. Reports are routed by type to their
// state (a report of the generation already taken is skipped, whatever its type); the status's
// encoder and LED changes go to the logic state, and the logic state's role to the matrix.
#include "devices/halvekfamily/models/IDeviceState.h"
#include "devices/halvekfamily/models/impl/LogicState.h"
#include "devices/halvekfamily/models/impl/MixerState.h"
#include "devices/halvekfamily/models/impl/StatusReceiver.h"
#include "devices/halvekfamily/models/impl/SystemState.h"
#include "vt/device/models/impl/DeviceOf.h"

#include <memory>
#include <vector>

namespace Devices::HalvekFamily::Models::Impl
{

class DeviceState : public Vt::Device::Models::Impl::DeviceStateOf<Impl::StatusReceiver, Models::IDeviceState>
{
public:
    DeviceState(const FamilyLayout& layout, const Vt::Device::Models::DeviceInfo& info,
                ICommandSender& commandSender);

    IGameSourceState& GameSourceState() override { return m_systemState; }
    IMicInputState& MicInputState() override { return m_systemState; }
    IMatrixState& MatrixState() override { return m_mixerState.MatrixState(); }
    IHpSettingsState& HpSettingsState() override { return m_mixerState.HpOutputState(); }
    ILogicState& LogicState() override { return m_logicState; }
    ISystemState& SystemState() override { return m_systemState; }
    std::span<const std::uint8_t> CaptureMeters() override;

    Impl::SystemState& System() { return m_systemState; }
    Impl::MixerState& Mixer() { return m_mixerState; }
    Impl::LogicState& Logic() { return m_logicState; }

    // Network receive thread.
    void ParseReport(std::uint8_t type, std::uint8_t generation,
                     std::span<const std::uint8_t> payload) override;

protected:
    std::shared_ptr<Vt::Device::Models::IPreset>
    SerialisePresets(const std::string& name, Vt::Device::Models::Impl::BlockSerialiser& serialiser) override;
    void DeserialisePresetPart(std::uint8_t type, std::span<const std::uint8_t> payload) override;

private:
    void OnStatusChanged(StatusEventType type);
    void OnLogicReport(std::uint8_t code);

    const FamilyLayout m_layout;
    Impl::SystemState m_systemState;
    Impl::MixerState m_mixerState;
    Impl::LogicState m_logicState;
    std::vector<std::uint8_t> m_capturedMeters;
    Vt::Lib::Subscription m_statusSubscription;
    Vt::Lib::Subscription m_logicSubscription;
};

} // namespace Devices::HalvekFamily::Models::Impl
