#pragma once
// A compact unit's microphone input: the device copy of its Mic report (held by the report
// intake) and the local copy (UI thread), compared as the Ui state's are: the gain (taken as 63
// above 63), then the flags, whose changed bits raise Compressor, Phantom, GainLock and
// PhantomLock in that order.
#include "devices/compactunits/models/ICommandSender.h"
#include "devices/compactunits/models/IMicInputState.h"
#include "devices/compactunits/models/MicInputReportType.h"
#include "devices/compactunits/models/raw/MicInputReport.h"
#include "vt/device/models/impl/BlockSerialiser.h"
#include "vt/device/models/impl/ReportIntake.h"

#include <span>

namespace Devices::CompactUnits::Models::Impl
{

class MicInputState : public Models::IMicInputState
{
public:
    using State = Raw::MicInputReport;

    // The sender outlives the state (the device owns both).
    explicit MicInputState(Models::ICommandSender& commandSender);
    MicInputState(const MicInputState&) = delete;
    MicInputState& operator=(const MicInputState&) = delete;

    const Vt::Lib::Event<std::int32_t>& OnReport() const override { return m_onReport; }

    std::uint8_t Gain() const override { return m_localState.gainIndex; }
    bool GainLock() const override;
    bool Phantom() const override;
    bool PhantomLock() const override;
    bool Compressor() const override;

    void SendGain(std::uint8_t index) override;
    void SendPhantom(bool on) override;
    void SendCompressor(bool slow) override;
    void SendGainLock(bool locked) override;
    void SendPhantomLock(bool locked) override;
    void ForceUpdate() override;

    // As the Ui state's.
    bool UpdateFromDevice(std::span<const std::uint8_t> data);
    void UpdateFromPreset(std::span<const std::uint8_t> data);
    void SerialisePreset(Vt::Device::Models::Impl::BlockSerialiser& serialiser) const;

private:
    using Intake = Vt::Device::Models::Impl::ReportIntake<State>;

    // Stores one flag locally; whether it changed.
    bool SetFlag(std::uint8_t mask, bool value);
    void UpdateFrom(const State& source);
    void Raise(MicInputReportType code) const { m_onReport.Raise(static_cast<std::int32_t>(code)); }

    Models::ICommandSender& m_commandSender;
    State m_localState;
    Vt::Lib::Event<std::int32_t> m_onReport;
    // Local-first, as the Ui state's: every report is handed over.
    Intake m_intake;
};

} // namespace Devices::CompactUnits::Models::Impl
