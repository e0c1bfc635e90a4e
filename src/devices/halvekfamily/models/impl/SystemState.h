#pragma once
// What the System report (type 4) tells: the microphone input, the game source and, on the
// HalvekMx, the USB-Ethernet switch. The report intake keeps the device copy (receive thread) and
// hands every report to the UI thread; the local copy is what the panels read and change (UI
// thread only), ahead of the device until it reports. A report is taken over on the UI thread
// field by field with the clamps of its values, and only the fields that differ from the local
// copy are announced.
#include "devices/halvekfamily/models/FamilyLayout.h"
#include "devices/halvekfamily/models/ICommandSender.h"
#include "devices/halvekfamily/models/IGameSourceState.h"
#include "devices/halvekfamily/models/IMicInputState.h"
#include "devices/halvekfamily/models/ISystemState.h"
#include "devices/halvekfamily/models/raw/SystemReport.h"
#include "vt/device/models/impl/BlockSerialiser.h"
#include "vt/device/models/impl/ReportIntake.h"

#include <span>

namespace Devices::HalvekFamily::Models::Impl
{

// Each of the three faces has its own ForceUpdate: these give them names of their own.
class MicInputFace : public IMicInputState
{
public:
    void ForceUpdate() final { ForceMicUpdate(); }
    virtual void ForceMicUpdate() = 0;
};

class GameSourceFace : public IGameSourceState
{
public:
    void ForceUpdate() final { ForceGameSourceUpdate(); }
    virtual void ForceGameSourceUpdate() = 0;
};

class SystemFace : public ISystemState
{
public:
    void ForceUpdate() final { ForceSystemUpdate(); }
    virtual void ForceSystemUpdate() = 0;
};

class SystemState final : public MicInputFace, public GameSourceFace, public SystemFace
{
public:
    SystemState(const FamilyLayout& layout, ICommandSender& commandSender);
    SystemState(const SystemState&) = delete;
    SystemState& operator=(const SystemState&) = delete;

    // IMicInputState
    const Vt::Lib::Event<MicInputReportType>& OnMicReport() const override { return m_onMicReport; }
    std::uint8_t Gain() const override;
    Vt::Device::Types::OffOnState Power() const override;
    Types::MicInput SelectedMic() const override;
    Vt::Device::Types::LockState MicSelectLock() const override
    {
        return Lock(Raw::SystemReport::cMicSelectLock);
    }
    Vt::Device::Types::LockState GainLock() const override { return Lock(Raw::SystemReport::cGainLock); }
    Vt::Device::Types::LockState PowerLock() const override { return Lock(Raw::SystemReport::cPowerLock); }
    Types::CompressorMode CompressorMode() const override;
    Vt::Device::Types::EnableState MicHpfEnable() const override;
    std::uint8_t NoiseReductionLevel() const override { return m_local.noiseReductionDb; }
    void SendGain(std::uint8_t gain) override;
    void SendPower(Vt::Device::Types::OffOnState state) override;
    void SendSelectedMic(Types::MicInput mic) override;
    void SendMicSelectionLock(Vt::Device::Types::LockState lock) override;
    void SendGainLock(Vt::Device::Types::LockState lock) override;
    void SendPowerLock(Vt::Device::Types::LockState lock) override;
    void SendCompressorMode(Types::CompressorMode mode) override;
    void SendMicHpfEnable(Vt::Device::Types::EnableState state) override;
    void SendNoiseReductionLevel(std::uint8_t level) override;
    void ForceMicUpdate() override;

    // IGameSourceState
    const Vt::Lib::Event<GameSourceReportType>& OnGameSourceReport() const override
    {
        return m_onGameSourceReport;
    }
    std::uint8_t GameSource() const override;
    void SetGameSource(std::uint8_t source) override;
    Vt::Device::Types::LockState GameSourceLock() const override
    {
        return Lock(Raw::SystemReport::cGameSourceLock);
    }
    void SetGameSourceLock(Vt::Device::Types::LockState lock) override;
    void ForceGameSourceUpdate() override;

    // ISystemState (HalvekMx)
    const Vt::Lib::Event<SystemReportType>& OnSystemReport() const override { return m_onSystemReport; }
    Vt::Device::Types::EnableState UsbEtherEnable() const override;
    void SetUsbEtherEnable(Vt::Device::Types::EnableState state) override;
    void ForceSystemUpdate() override;

    // Receive thread: takes the report in and queues its takeover; false (nothing kept) for one
    // shorter than 8 bytes.
    bool UpdateFromDevice(std::span<const std::uint8_t> data);
    // UI thread: takes a report over (a queued one, or a preset part applied here).
    void UpdateFrom(const Raw::SystemReport& report);
    // UI thread: the local copy as the System preset part.
    void SerialisePreset(Vt::Device::Models::Impl::BlockSerialiser& serialiser) const;

    const Raw::SystemReport& LocalState() const { return m_local; }

private:
    Vt::Device::Types::LockState Lock(std::uint8_t bit) const;
    void SendLock(std::uint8_t bit, Vt::Device::Types::LockState lock, bool isGameSource);
    // Stores a new flags word when it differs; returns whether it did.
    bool SetFlags(std::uint16_t flags);
    std::size_t Selected() const;

    const FamilyLayout m_layout;
    ICommandSender& m_commandSender;
    Raw::SystemReport m_local;
    Vt::Lib::Event<MicInputReportType> m_onMicReport;
    Vt::Lib::Event<GameSourceReportType> m_onGameSourceReport;
    Vt::Lib::Event<SystemReportType> m_onSystemReport;
    Vt::Device::Models::Impl::ReportIntake<Raw::SystemReport> m_intake{
        [this](const Raw::SystemReport&, const Raw::SystemReport& report) { UpdateFrom(report); }};
};

} // namespace Devices::HalvekFamily::Models::Impl
