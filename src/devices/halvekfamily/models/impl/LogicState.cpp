/*
 * Keeps the role, ids, button modes, locks and encoders that the panels read, several of them
 * packed together in one byte. A user change replaces its bits in the local copy and, only when
 * the value differs, sends the command and raises the layout's code for it; button presses are
 * passed straight on. Device reports, status values and preset parts come in through the Update
 * methods, which store and announce but send nothing.
 */
#include "devices/halvekfamily/models/impl/LogicState.h"

#include "devices/halvekfamily/models/PresetType.h"

#include <algorithm>

namespace Devices::HalvekFamily::Models::Impl
{

using Raw::LogicReport;
using Vt::Device::Types::LockState;
using Vt::Device::Types::VolPan;

namespace
{

std::size_t Index(auto id)
{
    return static_cast<std::size_t>(id);
}

// Each nibble of a byte held at its largest valid value.
std::uint8_t CoerceNibbles(std::uint8_t byte, std::uint8_t maximum)
{
    // 0x52 with a maximum of 3 gives 0x32: the low 2 stays and the high 5 is cut to 3 on its own.
    return static_cast<std::uint8_t>(Types::CoerceMax(byte & 0x0Fu, maximum) |
                                     (Types::CoerceMax(byte >> 4, maximum) << 4));
}

std::uint8_t WithBits(std::uint8_t byte, std::uint8_t bits, bool set)
{
    return static_cast<std::uint8_t>(set ? (byte | bits) : (byte & ~bits));
}

} // namespace

LogicState::LogicState(const FamilyLayout& layout, ICommandSender& commandSender)
    : m_layout(layout), m_commandSender(commandSender)
{
}

void LogicState::Raise(std::uint8_t code) const
{
    // cNone is not announced, so callers can pass any code of the layout without checking it
    // first.
    if (code != LogicCodes::cNone)
        m_onReport.Raise(code);
}

LockState LogicState::Lock(std::uint8_t bits) const
{
    // One set bit among those asked for is enough, so the mask of the encoder locks reads as
    // locked when a single encoder is.
    return (m_local.uiLocks & bits) != 0 ? LockState::Locked : LockState::Unlocked;
}

LockState LogicState::GetEncoderLock(Types::EncoderId encoder) const
{
    return Lock(static_cast<std::uint8_t>(1u << Index(encoder)));
}

std::uint8_t LogicState::GetButtonMode(Types::TalkButtonId button) const
{
    // Each button has a nibble, index 0 the low one: modes 0x21 give 1 for index 0 and 2 for index
    // 1.
    return static_cast<std::uint8_t>((m_local.buttonModes >> (4 * Index(button))) & 0x0Fu);
}

bool LogicState::GetIsSolo(Types::TalkButtonId button) const
{
    return m_layout.hasSoloFlags && (m_local.flags & (1u << (LogicReport::cSoloShift + Index(button)))) != 0;
}

std::uint8_t LogicState::GetLed(Types::TalkButtonId button) const
{
    return static_cast<std::uint8_t>((m_leds >> Index(button)) & 1u);
}

std::uint8_t LogicState::GetVolume(Types::EncoderId encoder) const
{
    return m_volPans.at(Index(encoder)).volume;
}

std::int8_t LogicState::GetPan(Types::EncoderId encoder) const
{
    return m_volPans.at(Index(encoder)).pan;
}

void LogicState::SetRole(std::uint8_t role)
{
    const auto flags = static_cast<std::uint8_t>((m_local.flags & ~LogicReport::cRoleMask) |
                                                 (role & LogicReport::cRoleMask));
    if (flags == m_local.flags)
        return;
    m_local.flags = flags;
    m_commandSender.SendRole(role);
    // This event is also what moves the mixer to the new role, through DeviceState::OnLogicReport.
    Raise(m_layout.logicCodes.role);
}

void LogicState::SetIds(std::uint8_t ids)
{
    m_local.ids = ids;
}

void LogicState::SetPlayerId(std::uint8_t id)
{
    // The player has the low nibble and the team the high one: 0x21 with player 3 becomes 0x23.
    const auto ids = static_cast<std::uint8_t>((m_local.ids & 0xF0u) | (id & 0x0Fu));
    if (ids == m_local.ids)
        return;
    SetIds(ids);
    m_commandSender.SendPlayerId(id);
    Raise(m_layout.logicCodes.unitId);
}

void LogicState::SetTeamId(std::uint8_t id)
{
    const auto ids = static_cast<std::uint8_t>((m_local.ids & 0x0Fu) | ((id & 0x0Fu) << 4));
    if (ids == m_local.ids)
        return;
    SetIds(ids);
    m_commandSender.SendTeamId(id);
    Raise(m_layout.logicCodes.unitId);
}

void LogicState::SetLocks(std::uint8_t locks)
{
    // The lock setters come here with the full new byte. The command carries that byte and not a
    // single lock, so callers must build it from the current local value or they would change
    // other locks too.
    if (locks == m_local.uiLocks)
        return;
    m_local.uiLocks = locks;
    m_commandSender.SendLogicUiLock(locks);
    Raise(m_layout.logicCodes.uiLock);
}

void LogicState::SetRoleLock(LockState lock)
{
    SetLocks(WithBits(m_local.uiLocks, LogicReport::cRoleLock, lock != LockState::Unlocked));
}

void LogicState::SetUnitIdLock(LockState lock)
{
    SetLocks(WithBits(m_local.uiLocks, LogicReport::cUnitIdLock, lock != LockState::Unlocked));
}

void LogicState::SetGlobalEncodersLock(LockState lock)
{
    SetLocks(WithBits(m_local.uiLocks, LogicReport::cEncoderLocks, lock != LockState::Unlocked));
}

void LogicState::SetHpSwapLock(LockState lock)
{
    SetLocks(WithBits(m_local.uiLocks, LogicReport::cHpSwapLock, lock != LockState::Unlocked));
}

void LogicState::SendEncoderLock(Types::EncoderId encoder, LockState lock)
{
    SetLocks(WithBits(m_local.uiLocks, static_cast<std::uint8_t>(1u << Index(encoder)),
                      lock != LockState::Unlocked));
}

void LogicState::SendButtonMode(Types::TalkButtonId button, std::uint8_t mode)
{
    const std::uint32_t shift = 4 * static_cast<std::uint32_t>(Index(button));
    // For modes 0x21 with mode 3 at index 1, the mask leaves 0x01, the shifted mode adds 0x30, and
    // 0x31 is stored.
    const auto modes =
        static_cast<std::uint8_t>((m_local.buttonModes & ~(0x0Fu << shift)) | ((mode & 0x0Fu) << shift));
    if (modes == m_local.buttonModes)
        return;
    m_local.buttonModes = modes;
    // The command carries mode and solo together, so the unchanged half is filled in from the
    // local record, here and in SendIsSolo.
    m_commandSender.SendButtonMode(button, mode, GetIsSolo(button));
    Raise(m_layout.logicCodes.buttonMode);
}

void LogicState::SendIsSolo(Types::TalkButtonId button, bool solo)
{
    if (!m_layout.hasSoloFlags)
        return;
    const auto bit = static_cast<std::uint8_t>(1u << (LogicReport::cSoloShift + Index(button)));
    const std::uint8_t flags = WithBits(m_local.flags, bit, solo);
    if (flags == m_local.flags)
        return;
    m_local.flags = flags;
    m_commandSender.SendButtonMode(button, GetButtonMode(button), solo);
    Raise(m_layout.logicCodes.buttonSolo);
}

void LogicState::SendButton(Types::TalkButtonId button, bool pressed)
{
    m_commandSender.SendButton(button, pressed);
}

void LogicState::SendVolume(Types::EncoderId encoder, std::uint8_t volume)
{
    auto& entry = m_volPans.at(Index(encoder));
    if (entry.volume == volume)
        return;
    entry.volume = volume;
    m_commandSender.SendPotVolume(encoder, volume);
    Raise(m_layout.logicCodes.volume);
}

void LogicState::SendPan(Types::EncoderId encoder, std::int8_t pan)
{
    auto& entry = m_volPans.at(Index(encoder));
    if (entry.pan == pan)
        return;
    entry.pan = pan;
    m_commandSender.SendPotPan(encoder, pan);
    Raise(m_layout.logicCodes.pan);
}

void LogicState::ForceUpdate()
{
    const auto& c = m_layout.logicCodes;
    // Raised without a comparison, so that listeners can read the current values again even though
    // nothing changed.
    for (const std::uint8_t code : {c.buttonMode, c.role, c.uiLock, c.unitId, c.led, c.volume, c.pan})
        Raise(code);
}

bool LogicState::UpdateFromDevice(std::span<const std::uint8_t> data)
{
    if (data.size() < LogicReport::Size)
        return false;
    m_intake.TakeIn(LogicReport::Read(data));
    return true;
}

void LogicState::UpdateFrom(const LogicReport& report)
{
    bool role = false, solo = false, modes = false, ids = false, unitIdLock = false, otherLocks = false;
    // Clamped before the comparison, so a device that repeats a role above the largest does not
    // cause an event with each report.
    const auto newRole = Types::CoerceMax(report.flags & LogicReport::cRoleMask, Types::cMaxRole);
    role = newRole != (m_local.flags & LogicReport::cRoleMask);
    // Rebuilt from nothing: bits outside the role and, where the layout has them, the solo flags
    // are dropped.
    std::uint8_t flags = newRole;
    if (m_layout.hasSoloFlags)
    {
        const auto soloBits = static_cast<std::uint8_t>(report.flags & LogicReport::cSoloMask);
        solo = soloBits != (m_local.flags & LogicReport::cSoloMask);
        flags |= soloBits;
    }
    m_local.flags = flags;

    const std::uint8_t newModes = CoerceNibbles(report.buttonModes, Types::cMaxButtonMode);
    modes = newModes != m_local.buttonModes;
    m_local.buttonModes = newModes;

    const std::uint8_t newIds = CoerceNibbles(report.ids, Types::cMaxId);
    ids = newIds != m_local.ids;
    m_local.ids = newIds;

    // The XOR leaves set just the lock bits that differ: 0x05 over 0x01 gives 0x04.
    const std::uint8_t lockChanges = report.uiLocks ^ m_local.uiLocks;
    unitIdLock = (lockChanges & LogicReport::cUnitIdLock) != 0;
    otherLocks = (lockChanges & ~LogicReport::cUnitIdLock) != 0;
    m_local.uiLocks = report.uiLocks;

    // The events wait until the whole report is stored, so a listener to one field does not read
    // old values of another.
    const auto& c = m_layout.logicCodes;
    if (role)
        Raise(c.role);
    if (solo)
        Raise(c.buttonSolo);
    if (modes)
        Raise(c.buttonMode);
    if (ids)
        Raise(c.unitId);
    if (m_layout.splitsUiLock)
    {
        if (unitIdLock)
            Raise(c.uiLock);
        if (otherLocks)
            Raise(c.uiLock);
    }
    else if (unitIdLock || otherLocks)
        Raise(c.uiLock);
}

void LogicState::UpdateVolPans(const VolPans& volPans)
{
    bool volumes = false, pans = false;
    for (std::size_t e = 0; e < m_volPans.size(); ++e)
    {
        // Compared after the clamp: a volume of 120 over a stored 100, or a pan of -9 over -6, is
        // no change.
        const auto volume = Types::CoerceMax(volPans[e].volume, Types::cMaxVolume);
        const auto pan = std::clamp(volPans[e].pan, Types::cMinPan, Types::cMaxPan);
        if (volume != m_volPans[e].volume)
        {
            m_volPans[e].volume = volume;
            volumes = true;
        }
        if (pan != m_volPans[e].pan)
        {
            m_volPans[e].pan = pan;
            pans = true;
        }
    }
    if (volumes)
        Raise(m_layout.logicCodes.volume);
    if (pans)
        Raise(m_layout.logicCodes.pan);
}

void LogicState::UpdateLeds(std::uint8_t leds)
{
    // Not compared with the old value, so each call is announced.
    m_leds = leds;
    Raise(m_layout.logicCodes.led);
}

void LogicState::SerialisePreset(Vt::Device::Models::Impl::BlockSerialiser& serialiser) const
{
    // Zero-filled, so the two bytes after the encoders stay 0. With the 4-byte report in front,
    // the encoder at index 1 lies at bytes 6 and 7 of 12.
    std::array<std::uint8_t, cPresetSize> bytes{};
    m_local.Write(bytes);
    for (std::size_t e = 0; e < m_volPans.size(); ++e)
    {
        bytes[LogicReport::Size + 2 * e] = m_volPans[e].volume;
        // The pan keeps its bit pattern as a byte, so -2 is written as 0xFE.
        bytes[LogicReport::Size + 2 * e + 1] = static_cast<std::uint8_t>(m_volPans[e].pan);
    }
    serialiser.StartBlock(static_cast<std::uint8_t>(PresetType::Logic)).WriteBytes(bytes);
    serialiser.EndBlock();
}

void LogicState::UpdateFromPreset(std::span<const std::uint8_t> data)
{
    // One check covers both the report and the encoders read below, so a short part changes
    // nothing at all.
    if (data.size() < cPresetSize)
        return;
    UpdateFrom(LogicReport::Read(data));
    VolPans volPans{};
    for (std::size_t e = 0; e < volPans.size(); ++e)
        volPans[e] = VolPan::Read(data, LogicReport::Size + e * VolPan::Size);
    UpdateVolPans(volPans);
}

} // namespace Devices::HalvekFamily::Models::Impl
