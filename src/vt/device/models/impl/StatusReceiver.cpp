/*
 * Compares each status payload with the flags and report generations known so far, marks what is
 * due and requests a hand-over. Deliver later takes the marks under m_pendingLocker and raises the
 * events after releasing it, so no handler runs with the lock held. Apart from type 0, a
 * generation is stored only through ConfirmReportReceived, so a report that was announced but
 * never arrived can be noticed again at a later status.
 */
#include "vt/device/models/impl/StatusReceiver.h"

#include "vt/device/models/protocol/raw/Status.h"
#include "vt/lib/ByteOrder.h"

#include <utility>

namespace Vt::Device::Models::Impl
{

using Protocol::Raw::Status;

// Negative arguments count as 0. The table size is the number of device reports plus 4, rounded up
// to a multiple of 4: 5 reports give (5 + 7) & ~3 = 12 bytes.
StatusReceiver::StatusReceiver(std::int32_t deviceStatusSize, std::int32_t numDeviceReports)
    : m_deviceStatusSize(deviceStatusSize < 0 ? 0 : deviceStatusSize),
      m_totalReportTableSize(((numDeviceReports < 0 ? 0 : numDeviceReports) + 7) & ~3),
      m_numReportTypes(static_cast<std::int32_t>(Status::NumReportTypes) +
                       (numDeviceReports < 0 ? 0 : numDeviceReports)),
      m_reportGenerations(
          std::make_unique<std::atomic<std::int32_t>[]>(static_cast<std::size_t>(m_numReportTypes))),
      m_reportsDue(static_cast<std::size_t>(m_numReportTypes), 0), m_handOver([this] { Deliver(); })
{
    // Every report but the preset generation counts as changed at the first status.
    m_reportGenerations[0].store(0);
    // A table byte lies between 0 and 255, so -1 matches none of them, and HasTakenEveryReport can
    // read it as "never taken".
    for (std::int32_t i = 1; i < m_numReportTypes; ++i)
        m_reportGenerations[i].store(-1);
}

std::int32_t StatusReceiver::GetReportGeneration(std::int32_t reportType) const
{
    if (reportType < 0 || reportType >= m_numReportTypes)
        return -1;
    return m_reportGenerations[reportType].load();
}

bool StatusReceiver::HasTakenEveryReport() const
{
    // Starts at 1 because type 0 is the preset generation, which is stored straight from the
    // status and has no report to wait for.
    for (std::int32_t type = 1; type < m_numReportTypes; ++type)
    {
        if (m_reportGenerations[type].load() < 0)
            return false;
    }
    return true;
}

void StatusReceiver::ConfirmReportReceived(std::int32_t reportType, std::uint8_t generation)
{
    if (reportType < 0 || reportType >= m_numReportTypes)
        return;
    // Stores the generation passed with the report. If the device has moved on since, the next
    // status differs again and the report is marked once more.
    m_reportGenerations[reportType].store(generation);
}

void StatusReceiver::Parse(const Vt::Lib::NativeReader& reader)
{
    ParsePayload(reader.ConsumeAll());
}

void StatusReceiver::ParsePayload(std::span<const std::uint8_t> payload)
{
    const std::size_t tableSize = static_cast<std::size_t>(m_totalReportTableSize);
    const std::size_t blockSize = static_cast<std::size_t>(m_deviceStatusSize);
    // A short payload is dropped before any state changes, so a pending forced update waits for
    // the next complete one. Extra bytes at the end are ignored.
    if (payload.size() < Status::Size + tableSize + blockSize)
        return;
    const auto flags = Vt::Lib::ByteOrder::LoadLe<std::uint32_t>(payload, 0);
    const auto table = payload.subspan(Status::Size, tableSize);
    const auto block = payload.subspan(Status::Size + tableSize, blockSize);

    // The exchange uses up the request, so it forces a single status. Every difference bit is then
    // set, and both flag events are raised even if nothing changed.
    const bool forced = m_forceUpdate.exchange(0) == 1;
    const std::uint32_t difference = forced ? 0xFFFFFFFFu : (m_deviceFlags.load() ^ flags);
    m_flagsDifference.store(difference);
    m_deviceFlags.store(flags);

    const std::uint32_t flagsDue = difference & (Status::IdentifyMask | Status::ClockLockMask);
    if (flagsDue != 0)
    {
        {
            std::lock_guard lock(m_pendingLocker);
            m_flagsDue |= flagsDue;
        }
        RequestHandOver();
    }

    std::int32_t budget = cBudget;
    for (std::int32_t type = 0; type < m_numReportTypes; ++type)
    {
        const std::int32_t generation = table[static_cast<std::size_t>(type)];
        // A forced status lets type 0 through as well, so a preset event can repeat a generation
        // already seen; listeners such as PresetIo have to compare it themselves.
        if (!forced && generation == m_reportGenerations[type].load())
            continue;
        if (type == 0)
        {
            m_reportGenerations[0].store(generation);
            ReportPresetApplied(generation);
            continue;
        }
        // The stored generation changes only once the report itself has been taken.
        OnReportGenerationChanged(type, static_cast<std::uint8_t>(generation));
        // Limits how many reports one status marks; type 0 does not count. A report beyond the
        // limit keeps its old generation, so a later status can still find it different.
        if (--budget == 0)
            break;
    }

    Parse(block, forced);
}

void StatusReceiver::Parse(std::span<const std::uint8_t>, bool)
{
}

void StatusReceiver::OnReportGenerationChanged(std::int32_t reportType, std::uint8_t)
{
    {
        std::lock_guard lock(m_pendingLocker);
        // One mark per type: several statuses that miss the same report before the hand-over lead
        // to one event.
        m_reportsDue[static_cast<std::size_t>(reportType)] = 1;
    }
    RequestHandOver();
}

void StatusReceiver::MarkDue(std::uint32_t due)
{
    if (due == 0)
        return;
    m_due.fetch_or(due);
    RequestHandOver();
}

void StatusReceiver::DeliverStatus()
{
}

void StatusReceiver::ReportPresetApplied(std::int32_t generation)
{
    {
        std::lock_guard lock(m_pendingLocker);
        m_presetDue = true;
        // Only the latest generation is kept, so two changes before a hand-over raise a single
        // event with the newer number.
        m_presetGeneration = generation;
    }
    RequestHandOver();
}

void StatusReceiver::Deliver()
{
    std::uint32_t flagsDue = 0;
    bool presetDue = false;
    std::int32_t presetGeneration = 0;
    std::vector<std::int32_t> reportsDue;
    {
        std::lock_guard lock(m_pendingLocker);
        // Taking and clearing happen under the same lock, so a mark set while the events below are
        // raised is kept for the next hand-over.
        flagsDue = std::exchange(m_flagsDue, 0);
        presetDue = std::exchange(m_presetDue, false);
        presetGeneration = m_presetGeneration;
        for (std::size_t type = 0; type < m_reportsDue.size(); ++type)
        {
            if (std::exchange(m_reportsDue[type], 0) != 0)
                reportsDue.push_back(static_cast<std::int32_t>(type));
        }
    }
    // The flags are read now and not when they were marked, so an event carries the newest state,
    // even if a flag has flipped back in the meantime.
    const std::uint32_t flags = m_deviceFlags.load();
    if ((flagsDue & Status::IdentifyMask) != 0)
        m_onStatus.Raise({StatusArgs::Opcode::Identify, flags & Status::IdentifyMask});
    if ((flagsDue & Status::ClockLockMask) != 0)
        m_onStatus.Raise({StatusArgs::Opcode::ClockLock, flags & Status::ClockLockMask});
    if (presetDue)
        m_onPresetApplied.Raise(presetGeneration);
    for (const std::int32_t type : reportsDue)
        m_onReportMissing.Raise(type);
    DeliverStatus();
}

} // namespace Vt::Device::Models::Impl
