#pragma once
// The speaker-wide settings over the local copy (UI thread). UpdateFrom compares a report with
// it field by field, keeps each value in its range and raises the codes of what changed, in the
// order of the fields: the flag bits (PotEnable, LfCut, PhaseInvert, MixSelectionEnable,
// DarkMode, MenuEnable, PasswordEnable, then CorlaB's SoloMuteable and SoloMuted), the EQ slots
// (at most 3 each), the priorities (at most 4 each, reserved bits cleared), solo dim, minimum
// solo (at most the last index of the list the firmware uses), password, meter mode, line-up,
// power save, brightness (at most 100) and speaker group (at most 10).
#include "devices/corlaspeakers/models/ICommandSender.h"
#include "devices/corlaspeakers/models/ISpeakerState.h"
#include "devices/corlaspeakers/models/SpeakerModel.h"
#include "devices/corlaspeakers/models/raw/State.h"

namespace Devices::CorlaSpeakers::Models::Impl
{

class SpeakerState final : public Models::ISpeakerState
{
public:
    using Code = SpeakerStateReportType;

    // dfuVersion: the firmware the speaker reports running (a short version), which picks its
    // minimum-solo list.
    SpeakerState(Raw::State& localState, Models::ICommandSender& commandSender, const SpeakerModel& model,
                 std::uint32_t dfuVersion)
        : m_localState(localState), m_commandSender(commandSender), m_model(model), m_dfuVersion(dfuVersion)
    {
    }

    const Vt::Lib::Event<Code>& OnReport() const override { return m_onReport; }

    std::uint8_t Brightness() const override { return m_localState.Brightness(); }
    void SendBrightness(std::uint8_t percent) override;
    bool DarkMode() const override { return m_localState.DarkMode(); }
    void SendDarkMode(bool on) override;
    std::uint8_t EqType() const override { return m_localState.GetEqType(0); }
    void SendEqType(std::uint8_t type) override;
    bool LfCut() const override { return m_localState.LfCut(); }
    void SendLfCut(bool on) override;
    bool PhaseInvert() const override { return m_localState.PhaseInvert(); }
    void SendPhaseInvert(bool on) override;
    std::uint8_t Lineup() const override { return m_localState.Lineup(); }
    void SendLineup(std::uint8_t index) override;
    bool MenuEnable() const override { return m_localState.MenuEnable(); }
    void SendMenuEnable(bool on) override;
    std::uint8_t MeterMode() const override { return m_localState.MeterMode(); }
    void SendMeterMode(std::uint8_t index) override;
    std::uint8_t MinSolo() const override { return m_localState.MinSolo(); }
    void SendMinSolo(std::uint8_t index) override;
    bool MixSelectionEnable() const override { return m_localState.MixSelectionEnable(); }
    void SendMixSelectionEnable(bool on) override;
    std::uint8_t Password() const override { return m_localState.Password(); }
    void SendPassword(std::uint8_t value) override;
    bool PasswordEnable() const override { return m_localState.PasswordEnable(); }
    void SendPasswordEnable(bool on) override;
    bool PotEnable() const override { return m_localState.PotEnable(); }
    void SendPotEnable(bool on) override;
    std::uint8_t PowerSave() const override { return m_localState.PowerSave(); }
    void SendPowerSave(std::uint8_t index) override;
    std::uint8_t SoloDim() const override { return m_localState.SoloDim(); }
    void SendSoloDim(std::uint8_t index) override;
    bool HasSoloMute() const override { return m_model.hasSoloMute; }
    bool SoloMuteable() const override { return m_localState.SoloMuteable(); }
    void SendSoloMuteable(bool on) override;
    bool SoloMuted() const override { return m_localState.SoloMuted(); }
    void SendSoloMuted(bool on) override;
    std::uint8_t SpeakerGroup() const override { return m_localState.SpeakerGroup(); }
    void SendSpeakerGroup(std::uint8_t group) override;
    std::uint8_t GetChannelForPriority(std::uint8_t priority) const override
    {
        return m_localState.GetChannelForPriority(priority);
    }
    void SendChannelForPriority(std::uint8_t priority, std::uint8_t channel) override;
    Labels MinSolos() const override { return m_model.MinSolosFor(m_dfuVersion); }
    void SendFactoryReset() override;
    void ForceUpdate() override;

    void UpdateFrom(const Raw::State& report);

private:
    template <typename TSend> void Send(bool changed, TSend&& send, Code code);

    Raw::State& m_localState;
    Models::ICommandSender& m_commandSender;
    const SpeakerModel& m_model;
    std::uint32_t m_dfuVersion;
    Vt::Lib::Event<Code> m_onReport;
};

} // namespace Devices::CorlaSpeakers::Models::Impl
