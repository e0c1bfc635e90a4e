/*
 * Splits a device status into meters, voice inputs, on-air light, buttons and pots, and tells
 * listeners what changed. Parse stores new values and marks the changed bits as due under the
 * inputs lock, then asks for a hand-over; DeliverStatus takes the marks and raises the events
 * outside the lock. Two preset blocks write the same stored inputs and raise their events
 * directly. Which bits mean what depends on the protocol version, through the layout and input
 * traits chosen from it.
 */
#include "devices/solvane/models/impl/StatusReceiver.h"

#include "devices/solvane/DeviceDefs.h"
#include "devices/solvane/models/raw/FrontInputsReport.h"
#include "devices/solvane/models/raw/PotSettingsReport.h"
#include "devices/solvane/models/raw/Status.h"
#include "vt/device/models/protocol/ReportType.h"

#include <algorithm>
#include <utility>

namespace Devices::Solvane::Models::Impl
{

using Op = StatusArgs::Opcode;

namespace
{

// One voice's inputs and due bits, copied under the lock so that the events can be raised without
// it.
struct InputChange
{
    std::uint32_t raw;
    std::uint32_t difference;
    std::uint32_t voice;
};

} // namespace

StatusReceiver::StatusReceiver(std::uint32_t protocolVersion,
                               SolvaneCommon::Models::Impl::PotsState& potsState,
                               SolvaneCommon::Models::Impl::ButtonsState& buttonsState, bool isLegacy)
    : Vt::Device::Models::Impl::StatusReceiver(Raw::StatusBody::Size, Raw::StatusBody::NumReportTypes),
      m_isV4(protocolVersion <= 4), m_isLegacy(isLegacy),
      m_inputTraits(Raw::InputTraits::s_traits[m_isV4 ? 0 : 1]), m_potsState(potsState),
      m_buttonsState(buttonsState), m_meterPeaks(DeviceDefs::NumMeterChannels)
{
}

void StatusReceiver::Parse(std::span<const std::uint8_t> block, bool force)
{
    const auto status = Raw::StatusBody::Read(block, m_isV4 ? Raw::StatusV4::Layout : Raw::Status::Layout);
    m_meterPeaks.Update(status.meters);

    const bool onAir = ((status.leds >> Raw::StatusBody::cOnAirLedPos) & 1u) != 0;
    bool marked = false;
    {
        std::lock_guard lock(m_inputsLocker);
        for (std::uint32_t v = 0; v < m_inputs.size(); ++v)
        {
            // Force marks every bit, so all fields are announced even where nothing changed.
            const std::uint32_t difference = force ? 0xFFFFFFFFu : (status.inputs[v] ^ m_inputs[v]);
            if (difference == 0)
                continue;
            m_inputs[v] = status.inputs[v];
            // Marks add up until the hand-over. A bit that goes from 0 to 1 and back before it
            // stays due, and is then announced with its latest value, 0.
            m_inputsDue[v] |= difference;
            marked = true;
        }
        if (onAir != m_isOnAirLit || force)
        {
            m_isOnAirLit = onAir;
            m_onAirDue = marked = true;
        }
    }

    // The |= form calls both updates whatever marked holds; a short-circuiting || would skip the
    // buttons or pots once something else had changed.
    marked |= m_buttonsState.UpdateFromDevice(status.leds, force);
    marked |= m_potsState.UpdateFromDevice(status.mixControls, force);
    if (marked)
        RequestHandOver();
}

void StatusReceiver::DeliverStatus()
{
    std::vector<InputChange> changes;
    bool onAirDue = false;
    bool onAir = false;
    {
        std::lock_guard lock(m_inputsLocker);
        for (std::uint32_t v = 0; v < m_inputs.size(); ++v)
        {
            // Taking the marks and the value in one locked step means a status parsed afterwards
            // marks its own changes for the next hand-over.
            if (m_inputsDue[v] != 0)
                changes.push_back({m_inputs[v], std::exchange(m_inputsDue[v], 0), v});
        }
        onAirDue = std::exchange(m_onAirDue, false);
        onAir = m_isOnAirLit;
    }
    // Raised without the lock, so a listener that comes back into this class does not block on it.
    for (const auto& c : changes)
        ReportInput(c.raw, c.difference, c.voice);
    if (onAirDue)
        Raise(Op::OnAirLed, 0, onAir ? 1 : 0);
    m_buttonsState.DeliverFromDevice();
    m_potsState.DeliverFromDevice();
}

void StatusReceiver::OnReportGenerationChanged(std::int32_t reportType, std::uint8_t generation)
{
    using Vt::Device::Models::Protocol::ReportType;
    // For a legacy device a new generation of the output channel names is confirmed at once and
    // not passed to the base class.
    if (m_isLegacy && reportType == static_cast<std::int32_t>(ReportType::OutChannelNames))
    {
        ConfirmReportReceived(reportType, generation);
        return;
    }
    Vt::Device::Models::Impl::StatusReceiver::OnReportGenerationChanged(reportType, generation);
}

void StatusReceiver::Raise(Op opcode, std::uint32_t voice, std::uint32_t value) const
{
    m_onVoiceStatus.Raise(StatusArgs{opcode, voice, 0, value});
}

// Raises one event per field that this protocol has and whose bits are in the difference. A full
// mask announces them all.
void StatusReceiver::ReportInput(std::uint32_t raw, std::uint32_t difference, std::uint32_t voice) const
{
    const auto& t = m_inputTraits;
    const auto changed = [difference](const Raw::InputField& f)
    { return f.Exists() && (difference & f.mask) != 0; };
    // Mode 0 is not announced, so listeners keep the mode they had.
    if (changed(t.analogueInputMode) && t.analogueInputMode.Get(raw) != 0)
        Raise(Op::AnalogueInputMode, voice, t.analogueInputMode.Get(raw));
    if (changed(t.compressorEnabledInLineMode))
        Raise(Op::CompressorEnabledInLineMode, voice, t.compressorEnabledInLineMode.Get(raw));
    if (changed(t.compressorSlow))
        Raise(Op::CompressorSlow, voice, t.compressorSlow.Get(raw));
    if (changed(t.compressorType))
        Raise(Op::CompressorType, voice,
              std::min<std::uint32_t>(t.compressorType.Get(raw), DeviceDefs::MaxCompressorType));
    if (changed(t.compressorDisabledOnSwitchedOut))
        Raise(Op::CompressorDisabledOnSwitchedOut, voice, t.compressorDisabledOnSwitchedOut.Get(raw));
    if (changed(t.panLock))
        Raise(Op::PanLock, voice, t.panLock.Get(raw));
    if (changed(t.inputGainLock))
        Raise(Op::InputGainLock, voice, t.inputGainLock.Get(raw));
    if (changed(t.inputModeLock))
        Raise(Op::InputModeLock, voice, t.inputModeLock.Get(raw));
    if ((difference & Raw::InputTraits::cGainMask) != 0)
        Raise(Op::AnalogueGainIndex, voice, raw & Raw::InputTraits::cGainMask);
}

void StatusReceiver::DeserialiseFrontInputsPreset(std::span<const std::uint8_t> data)
{
    using Record = Raw::FrontInputReportData;
    if (data.size() != Raw::FrontInputsReport::Size)
        return;
    const auto report = Raw::FrontInputsReport::Read(data);
    const auto& t = m_inputTraits;
    std::array<std::uint32_t, 3> values{};
    {
        std::lock_guard lock(m_inputsLocker);
        for (std::uint32_t v = 0; v < values.size(); ++v)
        {
            const auto& record = report.inputs[v];
            const std::uint32_t flags = record.flags;
            // Mode 0 is raised to 1, which keeps the gain index below from going under zero.
            const std::uint32_t mode = std::max<std::uint32_t>(flags & Record::ModeMask, 1);
            // Each mode has its own stored gain and its own upper limit, so both are looked up
            // with the same mode.
            const std::uint32_t gain = std::min<std::uint32_t>(
                record.gains[mode - 1],
                static_cast<std::uint32_t>(SolvaneCommon::DeviceDefs::maxGainIndex[mode]));
            const auto bit = [flags](std::uint8_t mask) { return (flags & mask) != 0 ? 1u : 0u; };
            std::uint32_t raw =
                (m_inputs[v] & t.panLock.mask) | gain | t.analogueInputMode.Put(mode) |
                t.inputModeLock.Put(bit(Record::InputModeLockMask)) |
                t.inputGainLock.Put(bit(Record::InputGainLockMask)) |
                t.compressorDisabledOnSwitchedOut.Put(bit(Record::CompressorDisabledOnSwitchedOutMask));
            // The same flags byte is read differently by version: two separate compressor bits up
            // to version 4, a compressor type after it.
            if (m_isV4)
                raw |= t.compressorSlow.Put(bit(Record::CompressorSlowMask)) |
                       t.compressorEnabledInLineMode.Put(bit(Record::CompressorEnabledInLineModeMask));
            else
                raw |=
                    t.compressorType.Put((flags & Record::CompressorTypeMask) >> Record::CompressorTypePos);
            // Stored as if the device had sent it, so a later status with the same bits raises
            // nothing and a different one is announced.
            m_inputs[v] = raw;
            values[v] = raw;
        }
    }
    // All fields are announced, changed or not, after the lock is released.
    for (std::uint32_t v = 0; v < values.size(); ++v)
        ReportInput(values[v], 0xFFFFFFFFu, v);
}

void StatusReceiver::DeserialisePotSettingsPreset(std::span<const std::uint8_t> data)
{
    if (data.size() != Raw::PotSettingsReport::Size)
        return;
    const auto report = Raw::PotSettingsReport::Read(data);
    const auto& panLock = m_inputTraits.panLock;
    std::array<std::uint32_t, 3> locks{};
    {
        std::lock_guard lock(m_inputsLocker);
        for (std::uint32_t v = 0; v < locks.size(); ++v)
        {
            // The voice's first control cluster carries its pan lock.
            locks[v] =
                (report.settings[DeviceDefs::ToControlNum(v, 0)] & Raw::PotSettingsReport::PanLockMask) != 0;
            // Replaces the pan lock bits and leaves the rest, so this block and the front inputs
            // block can be read in either order.
            m_inputs[v] = (m_inputs[v] & ~panLock.mask) | panLock.Put(locks[v]);
        }
    }
    // Each voice's lock is raised even when it did not change.
    for (std::uint32_t v = 0; v < locks.size(); ++v)
        Raise(Op::PanLock, v, locks[v]);
}

} // namespace Devices::Solvane::Models::Impl
