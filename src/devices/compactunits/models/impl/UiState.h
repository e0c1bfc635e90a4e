#pragma once
// A compact unit's buttons and pots: the device copy (the last Ui report taken in, held by the
// report intake) and the local copy (what the panel shows and the user set, UI thread). A
// report is compared with the local copy group by group on the UI thread, in the model's order,
// and raises the codes of the groups that changed; so does a preset applied to a demonstration
// device. The model's UiLayout says where each field lies and which code it raises.
#include "devices/compactunits/models/ICommandSender.h"
#include "devices/compactunits/models/IUiState.h"
#include "devices/compactunits/models/raw/UiReport.h"
#include "vt/device/models/impl/BlockSerialiser.h"
#include "vt/device/models/impl/ReportIntake.h"

#include <span>

namespace Devices::CompactUnits::Models::Impl
{

class UiState : public Models::IUiState
{
public:
    using State = Raw::UiReport;

    // The sender outlives the state (the device owns both).
    UiState(const UiLayout& layout, Models::ICommandSender& commandSender);
    UiState(const UiState&) = delete;
    UiState& operator=(const UiState&) = delete;

    const Vt::Lib::Event<std::int32_t>& OnReport() const override { return m_onReport; }

    std::uint8_t DimAmount() const override { return m_localState.GetByteAt(m_layout.dimOffset); }
    std::uint8_t GetVolume(std::uint32_t pot) const override
    {
        return m_localState.GetByte(m_layout.volumes, pot);
    }
    std::int8_t GetPan(std::uint32_t pot) const override
    {
        return static_cast<std::int8_t>(m_localState.GetByte(m_layout.pans, pot));
    }
    std::uint32_t GetPotMode(std::uint32_t pot) const override
    {
        return m_localState.GetBits(m_layout.potModes, pot);
    }
    std::uint32_t GetButtonMode(std::uint32_t button) const override
    {
        return m_localState.GetBits(m_layout.buttonModes, button);
    }
    std::uint32_t GetPgmMuteEnable(std::uint32_t button) const override
    {
        return ButtonBit(ButtonBits::PgmMuteEnables, button);
    }
    std::uint32_t GetButtonLink(std::uint32_t button) const override
    {
        return ButtonBit(ButtonBits::ButtonLinks, button);
    }

    void SendDimAmount(std::uint8_t amount) override;
    void SendVolume(std::uint32_t pot, std::uint8_t volume) override;
    void SendPan(std::uint32_t pot, std::int8_t pan) override;
    void SendPotMode(std::uint32_t pot, std::uint32_t mode) override;
    void SendButtonMode(std::uint32_t button, std::uint32_t mode) override;
    void SendPgmMuteEnable(std::uint32_t button, bool enable) override;
    void SendButtonLink(std::uint32_t button, bool link) override;
    void SendButton(std::uint32_t button, bool pressed) override;
    void ForceUpdate() override;

    // Receive thread: takes a whole report in as the device copy, to be compared on the UI thread;
    // false (nothing kept) for a report shorter than the model's.
    bool UpdateFromDevice(std::span<const std::uint8_t> data);
    // UI thread: a preset image applied to the local copy; a short image does nothing. The
    // device copy is not touched, so the next report with a new generation overrides it.
    void UpdateFromPreset(std::span<const std::uint8_t> data);
    // UI thread: the local copy as the Ui preset part.
    void SerialisePreset(Vt::Device::Models::Impl::BlockSerialiser& serialiser) const;

private:
    using Intake = Vt::Device::Models::Impl::ReportIntake<State>;

    std::uint32_t ButtonBit(ButtonBits kind, std::uint32_t button) const
    {
        return m_layout.buttonBitsKind == kind ? m_localState.GetBits(m_layout.buttonBits, button) : 0;
    }
    void UpdateFrom(const State& source);
    void Raise(std::int32_t code) const;

    const UiLayout m_layout;
    Models::ICommandSender& m_commandSender;
    State m_localState;
    Vt::Lib::Event<std::int32_t> m_onReport;
    // Local-first: every report is handed over and compared with the local copy, so a report
    // that repeats the device's value sets back a local change it did not take.
    Intake m_intake;
};

} // namespace Devices::CompactUnits::Models::Impl
