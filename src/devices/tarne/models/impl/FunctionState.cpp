/*
 * Turns Settings payloads into one event per changed field. A payload is parsed and given to the
 * intake, whose callback compares it with the cached record and updates that record. Re-announcing
 * and preset making read the same record, so they reflect what was last announced, not a report
 * still waiting in the intake.
 */
#include "devices/tarne/models/impl/FunctionState.h"

#include "devices/tarne/DeviceDefs.h"
#include "devices/tarne/models/ProtocolDefs.h"

#include <vector>

namespace Devices::TarnE::Models::Impl
{

namespace
{

using Op = ReportArgs::Opcode;

// Callers pass pair indexes below 8 and fields of at most 16 bits, so the narrowing casts lose
// nothing.
ReportArgs Args(Op opcode, std::uint32_t index, std::uint32_t value)
{
    return {opcode, static_cast<std::uint8_t>(index), static_cast<std::uint16_t>(value)};
}

// Copies a field that differs into the cached record and notes its event.
template <typename T>
void Compare(const T& device, T& cached, Op opcode, std::uint32_t index, std::vector<ReportArgs>& events)
{
    if (device == cached)
        return;
    cached = device;
    events.push_back(Args(opcode, index, device));
}

} // namespace

FunctionState::FunctionState()
    : m_intake([this](const Raw::Report&, const Raw::Report& report) { TakeOver(report); })
{
}

bool FunctionState::OnReportReceived(std::span<const std::uint8_t> data)
{
    const auto report = Raw::Report::Read(data);
    if (!report)
        return false;
    // A report equal to the last one also returns true, so the caller confirms its generation
    // although no event follows.
    m_intake.TakeIn(*report, Vt::Device::Models::Impl::ReportIntake<Raw::Report>::When::Changed);
    return true;
}

void FunctionState::TakeOver(const Raw::Report& report)
{
    // Events are collected first and raised once the whole record is updated, so a handler that
    // calls ForceUpdate or makes a preset never meets a half-updated one. If only the DAC level
    // goes from 0 to 2, the list holds just {DacLevel, 0, 2}.
    std::vector<ReportArgs> events;
    Raw::Report& c = m_cachedData;
    Compare(report.inputChoices, c.inputChoices, Op::InputChoices, 0, events);
    Compare(report.inputSelections, c.inputSelections, Op::InputSelections, 0, events);
    Compare(report.txClockSource, c.txClockSource, Op::TxClockSource, 0, events);
    Compare(report.dacLevel, c.dacLevel, Op::DacLevel, 0, events);
    Compare(report.txSrate, c.txSrate, Op::OutputSrate, 0, events);
    for (std::uint32_t p = 0; p < DeviceDefs::NumStereoPairs; ++p)
        Compare(report.rxSrates[p], c.rxSrates[p], Op::InputSrate, p, events);
    for (const auto& e : events)
        m_onReport.Raise(e);
}

void FunctionState::ForceUpdate()
{
    // All 13 values (five single ones and eight receive rates) are copied before the first is
    // raised, so the handlers cannot alter what this round announces.
    std::vector<ReportArgs> events;
    const Raw::Report& c = m_cachedData;
    events.push_back(Args(Op::InputChoices, 0, c.inputChoices));
    events.push_back(Args(Op::InputSelections, 0, c.inputSelections));
    events.push_back(Args(Op::TxClockSource, 0, c.txClockSource));
    events.push_back(Args(Op::DacLevel, 0, c.dacLevel));
    events.push_back(Args(Op::OutputSrate, 0, c.txSrate));
    for (std::uint32_t p = 0; p < DeviceDefs::NumStereoPairs; ++p)
        events.push_back(Args(Op::InputSrate, p, c.rxSrates[p]));
    for (const auto& e : events)
        m_onReport.Raise(e);
}

void FunctionState::SerialisePresets(Vt::Device::Models::Impl::BlockSerialiser& serialiser) const
{
    const Raw::Report& cached = m_cachedData;
    // Both blocks come to four bytes, filled up with a zero word: 2 + 2 here, 1 + 1 + 2 for Audio.
    auto& inputs = serialiser.StartBlock(static_cast<std::uint8_t>(PresetType::Inputs));
    inputs.WriteU16(cached.inputChoices);
    inputs.WriteU16(0);
    serialiser.EndBlock();
    auto& audio = serialiser.StartBlock(static_cast<std::uint8_t>(PresetType::Audio));
    audio.WriteU8(cached.txClockSource);
    audio.WriteU8(cached.dacLevel);
    audio.WriteU16(0);
    serialiser.EndBlock();
}

} // namespace Devices::TarnE::Models::Impl
