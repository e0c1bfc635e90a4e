#pragma once
// Carries one report state's record from the receive thread to the UI thread, the one way every
// module's report states take a report in.
//
// Threads and order: TakeIn and Change run on the receive thread (or any thread). Under the
// intake's lock they make the report the device copy and keep the copy it replaces; the pair
// (before, report) is then handed to the UI thread as copies, one queued hand-over per report
// taken in, in the order they were taken in (also when taken in on the UI thread itself, so a
// report parsed there cannot overtake one still queued). TakeOver runs on the UI thread with no
// lock held: it updates the state's UI copy and raises the state's events there, in the order
// the state gives. Any comparison is of the two copies, so nothing read on one thread is
// compared against what the other writes. A queued hand-over is skipped once the intake (a
// member of its state) is gone; states are destroyed on the UI thread.
//
// When::Changed hands nothing over for a report equal to the device copy before it, for
// states that raise only what changed on the device; When::Always hands every report over, for
// states whose UI copy can move ahead of the device (local-first) and must be set back by a
// report that repeats the device's value.
//
// TRecord: default-constructible, copyable and equality-comparable (a record's defaulted ==).
#include "vt/device/models/impl/UiInvoker.h"

#include <functional>
#include <mutex>
#include <utility>

namespace Vt::Device::Models::Impl
{

template <typename TRecord> class ReportIntake
{
public:
    using TakeOver = std::function<void(const TRecord& before, const TRecord& report)>;
    enum class When
    {
        Always,
        Changed
    };

    explicit ReportIntake(TakeOver takeOver, TRecord initial = TRecord{})
        : m_deviceCopy(std::move(initial)), m_takeOver(std::move(takeOver))
    {
    }
    ReportIntake(const ReportIntake&) = delete;
    ReportIntake& operator=(const ReportIntake&) = delete;

    // The report becomes the device copy; true when it differs from the copy before it.
    bool TakeIn(TRecord report, When when = When::Always)
    {
        return Change([&report](TRecord& copy) { copy = std::move(report); }, when);
    }

    // For a record the device reports in pieces: change edits the device copy under the lock
    // (one piece of it), and the whole copy is handed over as TakeIn hands a report.
    template <typename TChange> bool Change(TChange&& change, When when = When::Always)
    {
        TRecord before;
        TRecord report;
        bool changed = false;
        {
            std::lock_guard lock(m_lock);
            before = m_deviceCopy;
            change(m_deviceCopy);
            report = m_deviceCopy;
            changed = !(before == report);
        }
        if (changed || when == When::Always)
            m_ui.Enqueue([this, before = std::move(before), report = std::move(report)]
                         { m_takeOver(before, report); });
        return changed;
    }

    // Any thread: the device copy as last taken in.
    TRecord DeviceCopy() const
    {
        std::lock_guard lock(m_lock);
        return m_deviceCopy;
    }

private:
    mutable std::mutex m_lock;
    TRecord m_deviceCopy;
    TakeOver m_takeOver;
    UiInvoker m_ui;
};

} // namespace Vt::Device::Models::Impl
