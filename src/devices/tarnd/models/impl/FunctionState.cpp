/*
 * Keeps the local record of the TarnD's channel and pair settings and turns differences from it
 * into change events. Device reports and preset parts meet in the same two functions, UpdateIoFrom
 * and UpdateMicInFrom, which normalise the source, store it in the local record and return the
 * events. Only then does Raise send them out, so a handler finds the record already updated.
 * Presets and ForceUpdate read the local record, not the last report received.
 */
#include "devices/tarnd/models/impl/FunctionState.h"

#include "devices/tarnd/DeviceDefs.h"
#include "devices/tarnd/models/PresetType.h"

#include <algorithm>
#include <array>

namespace Devices::TarnD::Models::Impl
{

namespace
{

using Op = ReportArgs::Opcode;

// The narrowing of the index loses nothing, since pairs end at 7 and channels at 15.
ReportArgs Args(Op opcode, std::uint32_t index, std::uint32_t value)
{
    return {opcode, static_cast<std::uint8_t>(index), static_cast<std::uint16_t>(value)};
}

// The gain of a mode, capped at the mode's maximum.
std::uint32_t CappedGain(const Raw::ChannelGains& gains, std::uint32_t mode)
{
    // A stored index of 9 becomes 6 in Line mode (+9 dB) but stays 9 in Mic mode (+37 dB). A mode
    // that is not valid gives 0.
    return std::min<std::uint32_t>(gains.GetGain(mode), DeviceDefs::MaxGainIndexOf(mode));
}

} // namespace

// An update compares the device copy as it is when it runs, not the copy handed over with it:
// the updates queued behind a newer report find nothing left to announce.
FunctionState::FunctionState()
    : m_ioIntake([this](const Raw::IoBoardReport&, const Raw::IoBoardReport&)
                 { Raise(UpdateIoFrom(m_ioIntake.DeviceCopy())); }),
      m_micInIntake([this](const Raw::MicInBoardReport&, const Raw::MicInBoardReport&)
                    { Raise(UpdateMicInFrom(m_micInIntake.DeviceCopy())); })
{
}

// True means the payload was long enough and has been handed to the intake, not that the local
// record has changed yet. DeviceState confirms the report's generation on true, so returning true
// for a refused payload would keep it from being asked for again.
bool FunctionState::UpdateIoFromDevice(std::span<const std::uint8_t> payload)
{
    if (payload.size() < Raw::IoBoardReport::Size)
        return false;
    m_ioIntake.TakeIn(Raw::IoBoardReport::Read(payload));
    return true;
}

bool FunctionState::UpdateMicInFromDevice(std::span<const std::uint8_t> payload)
{
    if (payload.size() < Raw::MicInBoardReport::Size)
        return false;
    m_micInIntake.TakeIn(Raw::MicInBoardReport::Read(payload));
    return true;
}

// Goes round the intake, so the device copy stays as it was and the events are raised before the
// call returns. The next device report is then compared with what the preset left in the local
// record.
void FunctionState::UpdateIoFromPreset(std::span<const std::uint8_t> payload)
{
    if (payload.size() >= Raw::IoBoardReport::Size)
        Raise(UpdateIoFrom(Raw::IoBoardReport::Read(payload)));
}

void FunctionState::UpdateMicInFromPreset(std::span<const std::uint8_t> payload)
{
    if (payload.size() >= Raw::MicInBoardReport::Size)
        Raise(UpdateMicInFrom(Raw::MicInBoardReport::Read(payload)));
}

// Each pair has two bits, pair 0 lowest. With a source of 7 (pair 0 holds 3, pair 1 holds 1) and a
// local record of 0, pair 0 announces 2, pair 1 announces 1, and 6 is stored.
std::vector<ReportArgs> FunctionState::UpdateIoFrom(const Raw::IoBoardReport& source)
{
    std::vector<ReportArgs> events;
    std::uint32_t c = source.InputChoices();
    std::uint32_t d = m_localIoState.InputChoices();
    std::uint32_t stored = 0;
    for (std::uint32_t p = 0; p < DeviceDefs::NumStereoPairs; ++p, c >>= 2, d >>= 2)
    {
        std::uint32_t choice = c & 3u;
        if (choice == 3)
            choice = 2; // both bits: Digital
        // The comparison uses the mapped choice because the record holds mapped choices; comparing
        // the raw 3 with the stored 2 would announce the pair again on every report.
        if ((d & 3u) != choice)
            events.push_back(Args(Op::InputChoice, p, choice));
        stored |= choice << (2 * p);
    }
    m_localIoState.SetInputChoices(static_cast<std::uint16_t>(stored));
    return events;
}

// Works in the order modes, gains, pairings. The gain step relies on the modes array filled by the
// first loop, so the two loops can't be swapped.
std::vector<ReportArgs> FunctionState::UpdateMicInFrom(const Raw::MicInBoardReport& source)
{
    std::vector<ReportArgs> events;
    const auto& sourceGains = source.ReadOnlyGains();
    auto& localGains = m_localMicInState.Gains();

    // Modes: a channel whose mode changed announces it and then the gain of its new mode.
    std::array<std::uint32_t, DeviceDefs::NumChannels> modes{};
    std::uint32_t m = source.InputModes();
    std::uint32_t l = m_localMicInState.InputModes();
    std::uint32_t stored = 0;
    for (std::uint32_t c = 0; c < DeviceDefs::NumChannels; ++c, m >>= 2, l >>= 2)
    {
        std::uint32_t mode = m & 3u;
        if (mode == 0)
            mode = 1; // Reserved: Line
        // Kept for the gain loop, which must use the mapped mode: a source mode of 0 would match
        // none of the modes 1 to 3 there.
        modes[c] = mode;
        stored |= mode << (2 * c);
        if ((l & 3u) != mode)
        {
            events.push_back(Args(Op::AnalogueInputMode, c, mode));
            // The gain goes with the mode even if its index is the same number, because its
            // meaning changes: index 3 is 0 dB in Line mode and +19 dB in Mic mode.
            events.push_back(Args(Op::AnalogueGainIndex, c, CappedGain(sourceGains[c], mode)));
        }
    }
    // Sixteen channels of two bits fill all 32 bits, with channel 15 at bits 30 and 31.
    m_localMicInState.SetInputModes(stored);

    // Gains of every mode are kept, capped; only those of the channel's mode are announced.
    for (std::uint32_t c = 0; c < DeviceDefs::NumChannels; ++c)
    {
        // Starts at 1 because Reserved has no gain of its own. Gains of the two modes not in use
        // are stored without an event, so that a preset carries them too.
        for (std::uint32_t n = 1; n <= 3; ++n)
        {
            const std::uint32_t g = CappedGain(sourceGains[c], n);
            if (n == modes[c] && sourceGains[c].GetGain(n) != localGains[c].GetGain(n))
                events.push_back(Args(Op::AnalogueGainIndex, c, g));
            localGains[c].SetGain(n, static_cast<std::uint8_t>(g));
        }
    }

    // The difference must be taken before SetPairings overwrites the old bits. From 1 to 5 it is
    // 4, so only pair 2 is announced, with value 1.
    std::uint32_t diff = source.Pairings() ^ m_localMicInState.Pairings();
    std::uint32_t pairings = source.Pairings();
    m_localMicInState.SetPairings(source.Pairings());
    for (std::uint32_t i = 0; diff != 0; ++i, diff >>= 1, pairings >>= 1)
    {
        if ((diff & 1u) != 0)
            events.push_back(Args(Op::ChannelPairing, i, pairings & 1u));
    }
    return events;
}

void FunctionState::SerialiseIoPreset(Vt::Device::Models::Impl::BlockSerialiser& serialiser) const
{
    std::array<std::uint8_t, Raw::IoBoardReport::Size> bytes{};
    m_localIoState.Write(bytes);
    // The block's type is what DeserialisePresetPart later uses to bring these bytes back to
    // UpdateIoFromPreset.
    serialiser.StartBlock(static_cast<std::uint8_t>(PresetType::InputChoices)).WriteBytes(bytes);
    serialiser.EndBlock();
}

void FunctionState::SerialiseMicInPreset(Vt::Device::Models::Impl::BlockSerialiser& serialiser) const
{
    std::array<std::uint8_t, Raw::MicInBoardReport::Size> bytes{};
    m_localMicInState.Write(bytes);
    serialiser.StartBlock(static_cast<std::uint8_t>(PresetType::InputSettings)).WriteBytes(bytes);
    serialiser.EndBlock();
}

// Leaves the local record unchanged and compares nothing, so it gives 8 choices, 16 mode and gain
// pairs and 8 pairings each time. Before the first report or preset these are the record's initial
// contents.
void FunctionState::ForceUpdate()
{
    std::vector<ReportArgs> events;
    std::uint32_t choices = m_localIoState.InputChoices();
    for (std::uint32_t p = 0; p < DeviceDefs::NumStereoPairs; ++p, choices >>= 2)
        events.push_back(Args(Op::InputChoice, p, choices & 3u));
    std::uint32_t modes = m_localMicInState.InputModes();
    for (std::uint32_t c = 0; c < DeviceDefs::NumChannels; ++c, modes >>= 2)
    {
        const std::uint32_t mode = modes & 3u;
        events.push_back(Args(Op::AnalogueInputMode, c, mode));
        events.push_back(Args(Op::AnalogueGainIndex, c, m_localMicInState.ReadOnlyGains()[c].GetGain(mode)));
    }
    const std::uint32_t pairings = m_localMicInState.Pairings();
    for (std::uint32_t p = 0; p < DeviceDefs::NumStereoPairs; ++p)
        events.push_back(Args(Op::ChannelPairing, p, (pairings >> p) & 1u));
    Raise(events);
}

// Walks a list separate from the local record, so a handler that causes another update does not
// disturb the loop.
void FunctionState::Raise(const std::vector<ReportArgs>& events) const
{
    for (const auto& e : events)
        m_onReport.Raise(e);
}

} // namespace Devices::TarnD::Models::Impl
