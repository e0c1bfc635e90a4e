#pragma once
// Hands what a receive thread learnt to the UI thread with at most one hand-over queued at a
// time, however fast it learns: a storm of packets costs the UI thread one delivery per turn of
// its queue, never a queue that grows. The owner keeps the latest value of each field itself
// (behind its lock, or in atomics) and marks what changed; Request asks for a delivery, which
// takes whatever is latest when it runs.
//
// Threads: Request from any thread; the delivery runs on the UI thread, inline when Request is
// called there. What the owner stored before a Request is seen by a delivery that starts after
// it: a Request while a hand-over is queued adds nothing, since that one has not yet taken the
// state; one while the delivery runs queues the next. A queued delivery is skipped once this
// object is gone; it is destroyed on the UI thread, as its owner is.
#include "vt/device/models/impl/UiInvoker.h"

#include <atomic>
#include <functional>

namespace Vt::Device::Models::Impl
{

class UiHandOver
{
public:
    explicit UiHandOver(std::function<void()> deliver);
    UiHandOver(const UiHandOver&) = delete;
    UiHandOver& operator=(const UiHandOver&) = delete;

    void Request();

private:
    std::function<void()> m_deliver;
    std::atomic<bool> m_queued{false};
    UiInvoker m_ui;
};

} // namespace Vt::Device::Models::Impl
