/*
 * Wraps each piece of work in a check that its invoker still exists, then passes it to the UI
 * context.
 */
#include "vt/device/models/impl/UiInvoker.h"

#include "vt/common/UiContext.h"

namespace Vt::Device::Models::Impl
{

void UiInvoker::Invoke(std::function<void()> work) const
{
    Vt::Common::UiContext::Invoke(Guarded(std::move(work)));
}

void UiInvoker::Enqueue(std::function<void()> work) const
{
    Vt::Common::UiContext::Enqueue(Guarded(std::move(work)));
}

std::function<void()> UiInvoker::Guarded(std::function<void()> work) const
{
    // Weak, because a shared copy held by queued work would keep the check true after destruction.
    std::weak_ptr<int> alive = m_alive;
    return [alive = std::move(alive), work = std::move(work)]
    {
        if (alive.lock())
            work();
    };
}

} // namespace Vt::Device::Models::Impl
