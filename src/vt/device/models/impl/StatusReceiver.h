#pragma once
// Reads the status packets of one open device: the two system flags, one generation byte per
// report type (changed reports are asked for, at most two per packet, lower types first) and a
// model-specific block that the device module's override of Parse reads.
// What changed is announced on the UI thread through one hand-over per receiver (UiHandOver):
// the receive thread keeps the latest value of each field and marks it, and the delivery
// announces the marked fields with their latest values, the framework's before the model's. A
// device that sends faster than the UI thread takes them costs one pending delivery, no more.
#include "vt/device/models/IStatusReceiver.h"
#include "vt/device/models/impl/UiHandOver.h"
#include "vt/lib/NativeReader.h"

#include <atomic>
#include <memory>
#include <mutex>
#include <span>
#include <vector>

namespace Vt::Device::Models::Impl
{

class StatusReceiver : public IStatusReceiver
{
public:
    ~StatusReceiver() override = default;
    StatusReceiver(const StatusReceiver&) = delete;
    StatusReceiver& operator=(const StatusReceiver&) = delete;

    const Vt::Lib::Event<StatusArgs>& OnStatus() const override { return m_onStatus; }
    const Vt::Lib::Event<std::int32_t>& OnReportMissing() const override { return m_onReportMissing; }
    // The new preset generation; raised on the UI thread.
    const Vt::Lib::Event<std::int32_t>& OnPresetApplied() const { return m_onPresetApplied; }

    std::int32_t GetReportGeneration(std::int32_t reportType) const override;
    void InvalidateCache() override { m_forceUpdate.store(1); }

    std::uint32_t DeviceFlags() const { return m_deviceFlags.load(); }
    std::uint32_t FlagsDifference() const { return m_flagsDifference.load(); }

    // One status payload, read from just behind the packet header (network receive thread).
    void Parse(const Vt::Lib::NativeReader& reader);
    void ParsePayload(std::span<const std::uint8_t> payload);

    // Stores the generation of a report once it has been parsed and taken.
    void ConfirmReportReceived(std::int32_t reportType, std::uint8_t generation);

    std::int32_t NumReportTypes() const { return m_numReportTypes; }
    // Whether every report (the preset generation aside) has been taken at least once since the
    // device was opened: until then the state mirror still holds its defaults in places.
    bool HasTakenEveryReport() const;

protected:
    StatusReceiver(std::int32_t deviceStatusSize, std::int32_t numDeviceReports);

    // The model block of exactly deviceStatusSize bytes. The base reads nothing.
    virtual void Parse(std::span<const std::uint8_t> modelBlock, bool force);
    // A report whose generation in the status differs from the one last taken. The base raises
    // OnReportMissing on the UI thread, so the report is asked for; overrides call it.
    virtual void OnReportGenerationChanged(std::int32_t reportType, std::uint8_t generation);

    // Receive thread, after the model stored the latest value of what changed and marked it:
    // asks for one DeliverStatus on the UI thread (inline when already there). At most one is
    // pending; asking again before it ran adds nothing.
    void RequestHandOver() { m_handOver.Request(); }
    // The model's own due marks, in its own bit numbering: MarkDue (receive thread) adds them and
    // asks for a hand-over, unless due is 0; TakeDue (UI thread, in DeliverStatus) returns and
    // clears them.
    void MarkDue(std::uint32_t due);
    std::uint32_t TakeDue() { return m_due.exchange(0); }
    // Stores value as the latest one and says whether it differs from the one it replaces.
    template <typename T> static bool StoreLatest(std::atomic<T>& latest, T value)
    {
        return latest.exchange(value) != value;
    }
    // The same for a field guarded by the model's own lock.
    template <typename T> static bool StoreLatest(T& latest, const T& value)
    {
        if (latest == value)
            return false;
        latest = value;
        return true;
    }
    // UI thread: the model announces what it marked since the last delivery, with the latest
    // values, and clears the marks. The base announces nothing.
    virtual void DeliverStatus();

private:
    void ReportPresetApplied(std::int32_t generation);
    void Deliver();

    static constexpr std::uint32_t cNumSystemFlags = 2;
    static constexpr std::int32_t cBudget = 2;

    const std::int32_t m_deviceStatusSize;
    const std::int32_t m_totalReportTableSize;
    const std::int32_t m_numReportTypes;
    std::unique_ptr<std::atomic<std::int32_t>[]> m_reportGenerations;
    std::atomic<std::uint32_t> m_deviceFlags{0};
    std::atomic<std::uint32_t> m_flagsDifference{0};
    std::atomic<std::uint32_t> m_forceUpdate{0};
    std::atomic<std::uint32_t> m_due{0};
    Vt::Lib::Event<StatusArgs> m_onStatus;
    Vt::Lib::Event<std::int32_t> m_onPresetApplied;
    Vt::Lib::Event<std::int32_t> m_onReportMissing;
    std::mutex m_pendingLocker;
    std::uint32_t m_flagsDue = 0;           // guarded by m_pendingLocker
    bool m_presetDue = false;               // guarded by m_pendingLocker
    std::int32_t m_presetGeneration = 0;    // guarded by m_pendingLocker
    std::vector<std::uint8_t> m_reportsDue; // one per report type, guarded by m_pendingLocker
    // Last: destroyed first, so no delivery runs into a receiver being destroyed.
    UiHandOver m_handOver;
};

} // namespace Vt::Device::Models::Impl
