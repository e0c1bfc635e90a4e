#pragma once
// How a state takes a report in on the receive thread: a report shorter than its record is
// refused (false); otherwise its record becomes the device copy, under the state's lock, and the
// takeover is queued on the UI thread. The queued work reads the device copy when it runs, so
// the latest report is the one taken over; it is skipped when the state (the owner of ui) is
// gone by then.
#include "vt/device/models/impl/UiInvoker.h"

#include <functional>
#include <mutex>
#include <span>

namespace Devices::HalvekFamily::Models::Impl
{

template <typename TRecord>
bool TakeReportIn(std::span<const std::uint8_t> data, std::mutex& locker, TRecord& deviceCopy,
                  const Vt::Device::Models::Impl::UiInvoker& ui, std::function<void(const TRecord&)> takeOver)
{
    if (data.size() < TRecord::Size)
        return false;
    {
        std::lock_guard lock(locker);
        deviceCopy = TRecord::Read(data);
    }
    ui.Enqueue(
        [&locker, &deviceCopy, takeOver = std::move(takeOver)]
        {
            TRecord report;
            {
                std::lock_guard lock(locker);
                report = deviceCopy;
            }
            takeOver(report);
        });
    return true;
}

} // namespace Devices::HalvekFamily::Models::Impl
