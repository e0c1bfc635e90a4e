/*
 * Holds the local copy of the System report and keeps the panels and the device in step with it. A
 * setter compares the new value with the local copy, and only on a difference stores it, sends the
 * command and raises the event, in that order. A device report or a preset part goes through
 * UpdateFrom instead, which clamps the values, replaces the local copy in one step and then raises
 * events, but sends no commands. Most switches share the one flags word, so each is changed under
 * its own mask.
 */
#include "devices/halvekfamily/models/impl/SystemState.h"

#include "devices/halvekfamily/models/PresetType.h"

#include <array>
#include <vector>

namespace Devices::HalvekFamily::Models::Impl
{

using Raw::SystemReport;
using Vt::Device::Types::EnableState;
using Vt::Device::Types::LockState;
using Vt::Device::Types::OffOnState;

namespace
{

// UpdateFrom turns a reported 0 into this value, and SendNoiseReductionLevel sends this or
// anything higher as 0.
constexpr std::uint8_t cNoiseReductionOff = 70;

std::uint16_t WithBit(std::uint16_t word, std::uint16_t bit, bool set)
{
    return static_cast<std::uint16_t>(set ? (word | bit) : (word & ~bit));
}

} // namespace

SystemState::SystemState(const FamilyLayout& layout, ICommandSender& commandSender)
    : m_layout(layout), m_commandSender(commandSender)
{
}

std::size_t SystemState::Selected() const
{
    // Serves both as the index into the gains and, in SelectedMic, as the value of the enum, so
    // MicInput has to keep the values 0 and 1 in this order.
    return (m_local.flags & SystemReport::cMicSelectBit) != 0 ? 1 : 0;
}

std::uint8_t SystemState::Gain() const
{
    return m_local.gains[Selected()];
}

OffOnState SystemState::Power() const
{
    // Each microphone has its own supply bit: bias for index 1, phantom for index 0. The answer
    // therefore changes with the selection even when neither bit does.
    const std::uint16_t bit = Selected() == 1 ? SystemReport::cBiasBit : SystemReport::cPhantomBit;
    return (m_local.flags & bit) != 0 ? OffOnState::On : OffOnState::Off;
}

Types::MicInput SystemState::SelectedMic() const
{
    return static_cast<Types::MicInput>(Selected());
}

Types::CompressorMode SystemState::CompressorMode() const
{
    return static_cast<Types::CompressorMode>((m_local.flags & SystemReport::cCompressorMask) >>
                                              SystemReport::cCompressorShift);
}

EnableState SystemState::MicHpfEnable() const
{
    return (m_local.flags & SystemReport::cHpfBit) != 0 ? EnableState::Enabled : EnableState::Disabled;
}

LockState SystemState::Lock(std::uint8_t bit) const
{
    return (m_local.uiLocks & bit) != 0 ? LockState::Locked : LockState::Unlocked;
}

std::uint8_t SystemState::GameSource() const
{
    return static_cast<std::uint8_t>((m_local.flags & SystemReport::cGameSourceMask) >>
                                     SystemReport::cGameSourceShift);
}

EnableState SystemState::UsbEtherEnable() const
{
    // The bit is inverted: set means disabled, so a flags word of 0 reads as enabled.
    return (m_local.flags & SystemReport::cUsbEtherOffBit) != 0 ? EnableState::Disabled
                                                                : EnableState::Enabled;
}

bool SystemState::SetFlags(std::uint16_t flags)
{
    // The false result is what makes the setters return early, so setting a value again costs
    // neither a command nor an event.
    if (flags == m_local.flags)
        return false;
    m_local.flags = flags;
    return true;
}

void SystemState::SendGain(std::uint8_t gain)
{
    if (m_local.gains[Selected()] == gain)
        return;
    // Stored before the event is raised, so a handler that reads Gain() gets the new value. Only
    // the selected microphone's entry changes; the other keeps its gain for when it is selected
    // again.
    m_local.gains[Selected()] = gain;
    m_commandSender.SendMicGain(gain);
    m_onMicReport.Raise(MicInputReportType::Gain);
}

void SystemState::SendPower(OffOnState state)
{
    const std::uint16_t bit = Selected() == 1 ? SystemReport::cBiasBit : SystemReport::cPhantomBit;
    const bool on = state != OffOnState::Off;
    if (!SetFlags(WithBit(m_local.flags, bit, on)))
        return;
    // The command names the microphone because the power bit belongs to the selected one only.
    m_commandSender.SendMicPower(SelectedMic(), on);
    m_onMicReport.Raise(MicInputReportType::Power);
}

void SystemState::SendSelectedMic(Types::MicInput mic)
{
    if (!SetFlags(WithBit(m_local.flags, SystemReport::cMicSelectBit, mic == Types::MicInput::Headset)))
        return;
    // SelectedMic() reads the flags just stored, so this sends the new selection.
    m_commandSender.SendMicSelect(SelectedMic());
    m_onMicReport.Raise(MicInputReportType::MicSelection);
    // Power and Gain are read through the selection, so they may show other values now although
    // neither was set.
    m_onMicReport.Raise(MicInputReportType::Power);
    m_onMicReport.Raise(MicInputReportType::Gain);
}

void SystemState::SendLock(std::uint8_t bit, LockState lock, bool isGameSource)
{
    // All locks share one byte, and the whole byte is sent. With locks at 5, locking bit 2 gives
    // 7; unlocking bit 4 from there gives 3.
    const auto locks = static_cast<std::uint8_t>(lock != LockState::Unlocked ? (m_local.uiLocks | bit)
                                                                             : (m_local.uiLocks & ~bit));
    if (locks == m_local.uiLocks)
        return;
    m_local.uiLocks = locks;
    m_commandSender.SendSystemUiLock(locks);
    if (isGameSource)
        m_onGameSourceReport.Raise(GameSourceReportType::UiLock);
    else
        m_onMicReport.Raise(MicInputReportType::UiLock);
}

void SystemState::SendMicSelectionLock(LockState lock)
{
    SendLock(SystemReport::cMicSelectLock, lock, false);
}

void SystemState::SendGainLock(LockState lock)
{
    SendLock(SystemReport::cGainLock, lock, false);
}

void SystemState::SendPowerLock(LockState lock)
{
    SendLock(SystemReport::cPowerLock, lock, false);
}

void SystemState::SendCompressorMode(Types::CompressorMode mode)
{
    // The shifted mode is masked so that it can't spill into neighbouring flags, and the old mode
    // is cleared before the new bits are put in.
    const auto bits = static_cast<std::uint16_t>(
        (static_cast<std::uint32_t>(mode) << SystemReport::cCompressorShift) & SystemReport::cCompressorMask);
    if (!SetFlags(static_cast<std::uint16_t>((m_local.flags & ~SystemReport::cCompressorMask) | bits)))
        return;
    m_commandSender.SendCompressorMode(mode);
    m_onMicReport.Raise(MicInputReportType::Compressor);
}

void SystemState::SendMicHpfEnable(EnableState state)
{
    const bool enable = state != EnableState::Disabled;
    if (!SetFlags(WithBit(m_local.flags, SystemReport::cHpfBit, enable)))
        return;
    m_commandSender.SendMicHpfEnable(enable);
    m_onMicReport.Raise(MicInputReportType::Hpf);
}

void SystemState::SendNoiseReductionLevel(std::uint8_t level)
{
    // Compared and stored on the panels' scale; only the command uses the device's. A level of 70
    // is kept as 70 and sent as 0, while 12 is kept and sent as 12.
    if (m_local.noiseReductionDb == level)
        return;
    m_local.noiseReductionDb = level;
    // The device's 0 is off, which the panels hold as 70.
    m_commandSender.SendNoiseReductionDb(level >= cNoiseReductionOff ? 0 : level);
    m_onMicReport.Raise(MicInputReportType::NoiseReduction);
}

void SystemState::SetGameSource(std::uint8_t source)
{
    const auto bits = static_cast<std::uint16_t>((static_cast<std::uint32_t>(source) & 7u)
                                                 << SystemReport::cGameSourceShift);
    if (!SetFlags(static_cast<std::uint16_t>((m_local.flags & ~SystemReport::cGameSourceMask) | bits)))
        return;
    m_commandSender.SendGameSource(source);
    m_onGameSourceReport.Raise(GameSourceReportType::GameSource);
}

void SystemState::SetGameSourceLock(LockState lock)
{
    SendLock(SystemReport::cGameSourceLock, lock, true);
}

void SystemState::SetUsbEtherEnable(EnableState state)
{
    const bool enable = state != EnableState::Disabled;
    // Negated because the stored bit means off, while the command takes the enabled state.
    if (!SetFlags(WithBit(m_local.flags, SystemReport::cUsbEtherOffBit, !enable)))
        return;
    m_commandSender.SendUsbEtherEnable(enable);
    m_onSystemReport.Raise(SystemReportType::UsbEther);
}

void SystemState::ForceMicUpdate()
{
    for (const auto code :
         {MicInputReportType::Gain, MicInputReportType::Compressor, MicInputReportType::Power,
          MicInputReportType::MicSelection, MicInputReportType::UiLock})
        m_onMicReport.Raise(code);
}

void SystemState::ForceGameSourceUpdate()
{
    m_onGameSourceReport.Raise(GameSourceReportType::GameSource);
    m_onGameSourceReport.Raise(GameSourceReportType::UiLock);
}

void SystemState::ForceSystemUpdate()
{
    m_onSystemReport.Raise(SystemReportType::UsbEther);
}

bool SystemState::UpdateFromDevice(std::span<const std::uint8_t> data)
{
    // The length is checked before Read, which is only given data that holds a full record.
    if (data.size() < SystemReport::Size)
        return false;
    m_intake.TakeIn(SystemReport::Read(data));
    return true;
}

void SystemState::UpdateFrom(const SystemReport& report)
{
    bool compressor = false, hpf = false, noise = false, locks = false, source = false, selection = false,
         power = false, gains = false, usbEther = false;
    // Starts as the local copy, so whatever isn't taken over below keeps its local value. Changes
    // are collected here while m_local stays as the old state to compare with.
    SystemReport next = m_local;
    const auto field = [&](std::uint16_t mask, std::uint32_t value, bool& changed)
    {
        // Takes only the masked bits of value. With mask 0x30, value 0x25 and local flags 0x11,
        // bits is 0x20 against the old 0x10, so changed is set and next.flags becomes 0x21.
        const auto bits = static_cast<std::uint16_t>(value & mask);
        changed = (m_local.flags & mask) != bits;
        next.flags = static_cast<std::uint16_t>((next.flags & ~mask) | bits);
    };
    // Clamped before the comparison, so a report that repeats an out-of-range mode matches the
    // clamped local value and isn't announced again.
    const std::uint32_t compressorMode =
        Types::CoerceMax((report.flags & SystemReport::cCompressorMask) >> SystemReport::cCompressorShift,
                         Types::cMaxCompressorMode);
    field(SystemReport::cCompressorMask, compressorMode << SystemReport::cCompressorShift, compressor);
    field(SystemReport::cHpfBit, report.flags, hpf);
    // Mapped to the panels' scale before comparing; otherwise each report of 0 would differ from
    // the stored 70 and be announced as a change.
    const std::uint8_t level = report.noiseReductionDb == 0 ? cNoiseReductionOff : report.noiseReductionDb;
    noise = level != m_local.noiseReductionDb;
    next.noiseReductionDb = level;
    locks = report.uiLocks != m_local.uiLocks;
    next.uiLocks = report.uiLocks;
    const std::uint32_t gameSource =
        Types::CoerceMax((report.flags & SystemReport::cGameSourceMask) >> SystemReport::cGameSourceShift,
                         m_layout.maxGameSource);
    field(SystemReport::cGameSourceMask, gameSource << SystemReport::cGameSourceShift, source);
    field(SystemReport::cMicSelectBit, report.flags, selection);
    // Both supply bits are compared together, so a change for the microphone that isn't selected
    // raises Power too.
    field(SystemReport::cPhantomBit | SystemReport::cBiasBit, report.flags, power);
    for (std::size_t m = 0; m < Types::cNumMics; ++m)
    {
        next.gains[m] = Types::CoerceMax(report.gains[m], Types::cMaxGain);
        next.nominalGains[m] = Types::CoerceMax(report.nominalGains[m], Types::cMaxGain);
    }
    // One flag covers both microphones and both kinds of gain, since the only event for them is
    // Gain.
    gains = next.gains != m_local.gains || next.nominalGains != m_local.nominalGains;
    // Without the USB-Ethernet switch the reported bit is ignored: the local bit stays and
    // usbEther remains false.
    if (m_layout.hasUsbEther)
        field(SystemReport::cUsbEtherOffBit, report.flags, usbEther);
    // The copy is complete before the first event, so a handler reads the whole new state, and a
    // setter called from it compares with that state. What is announced is held in the locals
    // above, so such a call doesn't alter it.
    m_local = next;

    const auto mic = [&](bool changed, MicInputReportType code)
    {
        if (changed)
            m_onMicReport.Raise(code);
    };
    mic(compressor, MicInputReportType::Compressor);
    mic(hpf, MicInputReportType::Hpf);
    mic(noise, MicInputReportType::NoiseReduction);
    mic(locks, MicInputReportType::UiLock);
    mic(selection, MicInputReportType::MicSelection);
    // A new selection also changes which power bit and gain the getters return, so both are
    // announced with it, as in SendSelectedMic.
    mic(selection || power, MicInputReportType::Power);
    mic(selection || power || gains, MicInputReportType::Gain);
    // The lock byte is shared by the microphone and game source panels, and the comparison doesn't
    // tell which bit changed, so both are told.
    if (locks)
        m_onGameSourceReport.Raise(GameSourceReportType::UiLock);
    if (source)
        m_onGameSourceReport.Raise(GameSourceReportType::GameSource);
    if (usbEther)
        m_onSystemReport.Raise(SystemReportType::UsbEther);
}

void SystemState::SerialisePreset(Vt::Device::Models::Impl::BlockSerialiser& serialiser) const
{
    std::array<std::uint8_t, SystemReport::Size> bytes{};
    // The record holds noise reduction on the panels' scale, with off as 70. UpdateFrom leaves a
    // 70 as it is and turns a 0 into 70, so either means off when a part is applied.
    m_local.Write(bytes);
    serialiser.StartBlock(static_cast<std::uint8_t>(PresetType::System)).WriteBytes(bytes);
    serialiser.EndBlock();
}

} // namespace Devices::HalvekFamily::Models::Impl
