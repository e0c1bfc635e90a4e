/*
 * Keeps the local copy of the microphone input and carries changes in both directions. A user's
 * change is stored, sent as a command and then announced. Device reports pass through the intake
 * and preset images come in directly; both end in UpdateFrom, which stores and announces but sends
 * no command, so a report is not echoed back to the device.
 */
#include "devices/compactunits/models/impl/MicInputState.h"

#include "devices/compactunits/DeviceDefs.h"
#include "devices/compactunits/models/MicInputReportType.h"
#include "devices/compactunits/models/PresetType.h"
#include "devices/compactunits/models/ProtocolDefs.h"

#include <algorithm>
#include <array>

namespace Devices::CompactUnits::Models::Impl
{

using Code = MicInputReportType;

// The callback ignores the intake's first argument, since UpdateFrom compares with the local copy
// instead. It captures this, so the object must stay at its address.
MicInputState::MicInputState(Models::ICommandSender& commandSender)
    : m_commandSender(commandSender),
      m_intake([this](const State&, const State& report) { UpdateFrom(report); })
{
}

bool MicInputState::GainLock() const
{
    return (m_localState.flags & ProtocolDefs::GainLockMask) != 0;
}

bool MicInputState::Phantom() const
{
    return (m_localState.flags & ProtocolDefs::PhantomMask) != 0;
}

bool MicInputState::PhantomLock() const
{
    return (m_localState.flags & ProtocolDefs::PhantomLockMask) != 0;
}

bool MicInputState::Compressor() const
{
    return (m_localState.flags & ProtocolDefs::CompressorMask) != 0;
}

void MicInputState::SendGain(std::uint8_t index)
{
    if (m_localState.gainIndex == index)
        return;
    // Stored before the command and the event, so a listener that reads Gain() on the event gets
    // the new index.
    m_localState.gainIndex = index;
    m_commandSender.SendMicGain(index);
    Raise(Code::Gain);
}

void MicInputState::SendPhantom(bool on)
{
    if (!SetFlag(ProtocolDefs::PhantomMask, on))
        return;
    m_commandSender.SendPhantom(on);
    Raise(Code::Phantom);
}

void MicInputState::SendCompressor(bool slow)
{
    if (!SetFlag(ProtocolDefs::CompressorMask, slow))
        return;
    m_commandSender.SendCompressor(slow);
    Raise(Code::Compressor);
}

void MicInputState::SendGainLock(bool locked)
{
    if (!SetFlag(ProtocolDefs::GainLockMask, locked))
        return;
    m_commandSender.SendMicGainLock(locked);
    Raise(Code::GainLock);
}

void MicInputState::SendPhantomLock(bool locked)
{
    if (!SetFlag(ProtocolDefs::PhantomLockMask, locked))
        return;
    m_commandSender.SendPhantomLock(locked);
    Raise(Code::PhantomLock);
}

// The result lets the Send methods drop a repeated value without a command or event. Flags 0x05
// with mask 0x02 and true become 0x07 and return true; the same call again returns false.
bool MicInputState::SetFlag(std::uint8_t mask, bool value)
{
    const auto flags =
        static_cast<std::uint8_t>(value ? (m_localState.flags | mask) : (m_localState.flags & ~mask));
    if (flags == m_localState.flags)
        return false;
    m_localState.flags = flags;
    return true;
}

void MicInputState::ForceUpdate()
{
    // Raised without any change, so that listeners can read all five values anew.
    for (const Code code : {Code::Gain, Code::Phantom, Code::Compressor, Code::GainLock, Code::PhantomLock})
        Raise(code);
}

bool MicInputState::UpdateFromDevice(std::span<const std::uint8_t> data)
{
    // Tested here because State::Read throws on short data; the caller gets false instead and can
    // leave the report unconfirmed.
    if (data.size() < State::Size)
        return false;
    m_intake.TakeIn(State::Read(data), Intake::When::Always);
    return true;
}

void MicInputState::UpdateFromPreset(std::span<const std::uint8_t> data)
{
    if (data.size() >= State::Size)
        UpdateFrom(State::Read(data));
}

void MicInputState::UpdateFrom(const State& source)
{
    // Capped before the comparison: with the local gain already at the maximum, a report above it
    // changes nothing and raises nothing.
    const auto gain =
        static_cast<std::uint8_t>(std::min<std::uint32_t>(source.gainIndex, DeviceDefs::MaxMicGainIndex));
    if (gain != m_localState.gainIndex)
    {
        m_localState.gainIndex = gain;
        Raise(Code::Gain);
    }
    // The XOR leaves just the bits that differ: local 0x05 against 0x06 gives 0x03.
    const std::uint8_t changed = m_localState.flags ^ source.flags;
    if (changed == 0)
        return;
    // The whole byte is stored before the first event, so a listener to one flag already sees the
    // others' new values. A changed bit without a mask in the table is stored but raises nothing.
    m_localState.flags = source.flags;
    static constexpr std::array<std::pair<std::uint8_t, Code>, 4> order{{
        {ProtocolDefs::CompressorMask, Code::Compressor},
        {ProtocolDefs::PhantomMask, Code::Phantom},
        {ProtocolDefs::GainLockMask, Code::GainLock},
        {ProtocolDefs::PhantomLockMask, Code::PhantomLock},
    }};
    for (const auto& [mask, code] : order)
    {
        if ((changed & mask) != 0)
            Raise(code);
    }
}

void MicInputState::SerialisePreset(Vt::Device::Models::Impl::BlockSerialiser& serialiser) const
{
    std::array<std::uint8_t, State::Size> bytes{};
    m_localState.Write(bytes);
    serialiser.StartBlock(static_cast<std::uint8_t>(PresetType::Mic)).WriteBytes(bytes);
    serialiser.EndBlock();
}

} // namespace Devices::CompactUnits::Models::Impl
