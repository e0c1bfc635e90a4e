/*
 * Keeps the speaker-wide settings of the local copy in step with the speaker. A Send method writes
 * the local copy, and only a real change goes on to the command sender and the listeners;
 * UpdateFrom goes the other way, limiting and storing a report's fields and raising codes without
 * sending commands. Both work on the same local copy, so a report that repeats a sent value raises
 * no second code, apart from the minimum solo on models that ask for it always. The model decides
 * whether the solo-mute pair exists.
 */
#include "devices/corlaspeakers/models/impl/SpeakerState.h"

#include "devices/corlaspeakers/models/ProtocolDefs.h"
#include "devices/corlaspeakers/models/impl/LocalFirst.h"

#include <algorithm>
#include <array>
#include <utility>

namespace Devices::CorlaSpeakers::Models::Impl
{

namespace
{

using Raw::Report;

constexpr std::uint32_t cMaxEqType = 3;
constexpr std::uint32_t cMaxPriorityChannel = static_cast<std::uint32_t>(ChannelNumber::_LastValid);
constexpr std::uint8_t cMaxBrightness = 100;

// Each of the eight EQ slots kept to a known type.
std::uint32_t ClampedEqTypes(std::uint32_t word)
{
    // With 0x52, slot 0 keeps its 2 and slot 1 goes from 5 to 3, which gives 0x32.
    std::uint32_t result = 0;
    for (std::uint32_t slot = 0; slot < 8; ++slot)
        result |= std::min((word >> (4 * slot)) & 0xFu, cMaxEqType) << (4 * slot);
    return result;
}

// The three priority fields kept to a channel; the reserved bits 9-15 become 0.
std::uint16_t ClampedPriorities(std::uint16_t word)
{
    // With 0x28F, the fields are 7, 1 and 2 and bit 9 is set; the 7 becomes 4 and bit 9 is
    // dropped, which gives 0x8C.
    std::uint32_t result = 0;
    for (std::uint32_t p = 0; p < 3; ++p)
        result |= std::min((static_cast<std::uint32_t>(word) >> (3 * p)) & 0x7u, cMaxPriorityChannel)
                  << (3 * p);
    return static_cast<std::uint16_t>(result);
}

} // namespace

// The caller's setter runs while the arguments are evaluated, so the local copy already holds the
// new value when the command goes out and the code is raised. The send callable runs only after a
// change.
template <typename TSend> void SpeakerState::Send(bool changed, TSend&& send, Code code)
{
    SendChange(changed, m_localState, std::forward<TSend>(send), m_onReport, code);
}

void SpeakerState::SendBrightness(std::uint8_t percent)
{
    Send(
        m_localState.SetBrightness(percent), [&] { m_commandSender.SendDisplayBrightness(percent); },
        Code::Brightness);
}

void SpeakerState::SendDarkMode(bool on)
{
    Send(
        m_localState.SetDarkMode(on), [&] { m_commandSender.SendDarkMode(on); }, Code::DarkMode);
}

// Writes slot 0 alone, the speaker's own; the other seven slots keep their types.
void SpeakerState::SendEqType(std::uint8_t type)
{
    Send(
        m_localState.SetEqType(0, type), [&] { m_commandSender.SendEqType(0, type); }, Code::EqType);
}

void SpeakerState::SendLfCut(bool on)
{
    Send(
        m_localState.SetLfCut(on), [&] { m_commandSender.SendLfCut(on); }, Code::LfCut);
}

void SpeakerState::SendPhaseInvert(bool on)
{
    Send(
        m_localState.SetPhaseInvert(on), [&] { m_commandSender.SendPhaseInvert(on); }, Code::PhaseInvert);
}

void SpeakerState::SendLineup(std::uint8_t index)
{
    Send(
        m_localState.SetLineup(index), [&] { m_commandSender.SendLineup(index); }, Code::Lineup);
}

void SpeakerState::SendMenuEnable(bool on)
{
    Send(
        m_localState.SetMenuEnable(on), [&] { m_commandSender.SendMenuEnable(on); }, Code::MenuEnable);
}

void SpeakerState::SendMeterMode(std::uint8_t index)
{
    Send(
        m_localState.SetMeterMode(index), [&] { m_commandSender.SendMeterMode(index); }, Code::MeterMode);
}

// The index counts within MinSolos(), the list for this firmware, and is stored and sent as given;
// only UpdateFrom limits it.
void SpeakerState::SendMinSolo(std::uint8_t index)
{
    Send(
        m_localState.SetMinSolo(index), [&] { m_commandSender.SendMinSolo(index); }, Code::MinSolo);
}

void SpeakerState::SendMixSelectionEnable(bool on)
{
    Send(
        m_localState.SetMixSelectionEnable(on), [&] { m_commandSender.SendMixSelectionEnable(on); },
        Code::MixSelectionEnable);
}

void SpeakerState::SendPassword(std::uint8_t value)
{
    Send(
        m_localState.SetPassword(value), [&] { m_commandSender.SendPassword(value); }, Code::Password);
}

void SpeakerState::SendPasswordEnable(bool on)
{
    Send(
        m_localState.SetPasswordEnable(on), [&] { m_commandSender.SendPasswordEnable(on); },
        Code::PasswordEnable);
}

void SpeakerState::SendPotEnable(bool on)
{
    Send(
        m_localState.SetPotEnable(on), [&] { m_commandSender.SendPotEnable(on); }, Code::PotEnable);
}

void SpeakerState::SendPowerSave(std::uint8_t index)
{
    Send(
        m_localState.SetPowerSave(index), [&] { m_commandSender.SendPowerSave(index); }, Code::PowerSave);
}

void SpeakerState::SendSoloDim(std::uint8_t index)
{
    Send(
        m_localState.SetSoloDim(index), [&] { m_commandSender.SendSoloDim(index); }, Code::SoloDim);
}

// Does the steps of Send by hand, because one command changes two flags here and both need their
// code.
void SpeakerState::SendSoloMuteable(bool on)
{
    // The model is tested first, so without solo mute the local flag is not even written.
    if (!m_model.hasSoloMute || !m_localState.SetSoloMuteable(on))
        return;
    m_localState.Touch();
    // The speaker clears solo-muted itself when solo-muteable is switched.
    m_localState.SetSoloMuted(false);
    // Both flags are settled before the command and the codes, so a listener reading either one
    // gets the final pair. SoloMuted is raised even if it was already off.
    m_commandSender.SendSoloMuteable(on);
    m_onReport.Raise(Code::SoloMuteable);
    m_onReport.Raise(Code::SoloMuted);
}

void SpeakerState::SendSoloMuted(bool on)
{
    // The setter call stands behind this test because it would change the local flag before Send
    // could refuse.
    if (!m_model.hasSoloMute)
        return;
    Send(
        m_localState.SetSoloMuted(on), [&] { m_commandSender.SendSoloMuted(on); }, Code::SoloMuted);
}

void SpeakerState::SendSpeakerGroup(std::uint8_t group)
{
    Send(
        m_localState.SetSpeakerGroup(group), [&] { m_commandSender.SendSpeakerGroup(group); },
        Code::SpeakerGroup);
}

// Priorities count from 0 (P1 is 0). The three share one word and one code, so listeners read all
// of them again.
void SpeakerState::SendChannelForPriority(std::uint8_t priority, std::uint8_t channel)
{
    Send(
        m_localState.SetChannelForPriority(priority, channel),
        [&] { m_commandSender.SendChannelForPriority(priority, channel); }, Code::Priorities);
}

// Leaves the local copy alone and raises nothing: the restored values reach the panel through
// UpdateFrom, once a report brings them.
void SpeakerState::SendFactoryReset()
{
    m_commandSender.SendRestoreDefaults(SettingsPart::All);
}

// Raises codes without comparing, storing or sending anything, for listeners that must read their
// values again.
void SpeakerState::ForceUpdate()
{
    for (const Code code :
         {Code::Brightness, Code::DarkMode, Code::SoloDim, Code::EqType, Code::LfCut, Code::Lineup,
          Code::MenuEnable, Code::MeterMode, Code::MinSolo, Code::MixSelectionEnable, Code::Password,
          Code::PasswordEnable, Code::PotEnable, Code::PowerSave, Code::Priorities, Code::SpeakerGroup})
        m_onReport.Raise(code);
    // Models without solo mute never get these two codes, here or in UpdateFrom.
    if (m_model.hasSoloMute)
    {
        m_onReport.Raise(Code::SoloMuteable);
        m_onReport.Raise(Code::SoloMuted);
    }
}

// Runs field by field: each value is stored before its own code is raised, but fields further down
// still hold their old values at that moment. A listener should therefore read only what its code
// names.
void SpeakerState::UpdateFrom(const Raw::State& report)
{
    // The word is taken whole, reserved bits included.
    const std::uint32_t changedFlags = m_localState.Flags() ^ report.Flags();
    // Stored after the XOR, which needs the old word, and before the first flag code. With 0x02
    // held and 0x0A reported, the difference is 0x08, so only DarkMode is raised.
    m_localState.SetFlags(report.Flags());
    static constexpr std::array<std::pair<std::uint32_t, Code>, 7> cFlagCodes{{
        {Report::PotEnableMask, Code::PotEnable},
        {Report::LfCutMask, Code::LfCut},
        {Report::PhaseInvertMask, Code::PhaseInvert},
        {Report::MixSelectionEnableMask, Code::MixSelectionEnable},
        {Report::DarkModeMask, Code::DarkMode},
        {Report::MenuEnableMask, Code::MenuEnable},
        {Report::PasswordEnableMask, Code::PasswordEnable},
    }};
    for (const auto& [mask, code] : cFlagCodes)
    {
        if ((changedFlags & mask) != 0)
            m_onReport.Raise(code);
    }
    // The two bits were stored with the word on every model; only their codes depend on it.
    if (m_model.hasSoloMute)
    {
        if ((changedFlags & Report::SoloMuteableMask) != 0)
            m_onReport.Raise(Code::SoloMuteable);
        if ((changedFlags & Report::SoloMutedMask) != 0)
            m_onReport.Raise(Code::SoloMuted);
    }

    // The whole word is compared, so a change in any of the eight slots raises EqType, not just
    // one in slot 0.
    if (m_localState.SetEqTypes(ClampedEqTypes(report.EqTypes())))
        m_onReport.Raise(Code::EqType);
    if (m_localState.SetPriorities(ClampedPriorities(report.Priorities())))
        m_onReport.Raise(Code::Priorities);
    // Limiting comes before comparing here and below; otherwise an out-of-range byte would be
    // stored and shown.
    if (m_localState.SetSoloDim(std::min(report.SoloDim(), LastOption<CorlaSpeakers::SoloDim>())))
        m_onReport.Raise(Code::SoloDim);
    // The longest valid list depends on the firmware, so the limit comes from the model and not
    // from a fixed option list.
    const bool minSolo =
        m_localState.SetMinSolo(std::min(report.MinSolo(), m_model.MaxMinSoloFor(m_dfuVersion)));
    // The setter has already run on its own line; placed behind the || it could be skipped and the
    // value lost.
    if (minSolo || m_model.raisesMinSoloAlways)
        m_onReport.Raise(Code::MinSolo);
    // Taken as received, with no limit applied.
    if (m_localState.SetPassword(report.Password()))
        m_onReport.Raise(Code::Password);
    if (m_localState.SetMeterMode(std::min(report.MeterMode(), LastOption<CorlaSpeakers::MeterMode>())))
        m_onReport.Raise(Code::MeterMode);
    if (m_localState.SetLineup(std::min(report.Lineup(), LastOption<CorlaSpeakers::Lineup>())))
        m_onReport.Raise(Code::Lineup);
    if (m_localState.SetPowerSave(std::min(report.PowerSave(), LastOption<CorlaSpeakers::PowerSave>())))
        m_onReport.Raise(Code::PowerSave);
    // A reported 130 is stored as 100.
    if (m_localState.SetBrightness(std::min(report.Brightness(), cMaxBrightness)))
        m_onReport.Raise(Code::Brightness);
    if (m_localState.SetSpeakerGroup(
            std::min(report.SpeakerGroup(), static_cast<std::uint8_t>(DeviceDefs::MaxSpeakerGroup))))
        m_onReport.Raise(Code::SpeakerGroup);
}

} // namespace Devices::CorlaSpeakers::Models::Impl
