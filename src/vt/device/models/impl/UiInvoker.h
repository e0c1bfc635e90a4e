#pragma once
// Hands work to the UI thread for an object that may be destroyed before the work runs: the
// work is skipped once the invoker (a member of that object) is gone. Objects are destroyed on
// the UI thread, so the check and the work cannot race with the destruction.
#include "vt/lib/Event.h"

#include <functional>
#include <memory>
#include <vector>

namespace Vt::Device::Models::Impl
{

class UiInvoker
{
public:
    UiInvoker() = default;
    UiInvoker(const UiInvoker&) = delete;
    UiInvoker& operator=(const UiInvoker&) = delete;

    // Inline when called on the UI thread, otherwise queued.
    void Invoke(std::function<void()> work) const;
    // Always queued, also from the UI thread.
    void Enqueue(std::function<void()> work) const;
    // Queues the raising of the event once per entry, in order; queues nothing for none.
    template <typename TArgs>
    void EnqueueRaises(const Vt::Lib::Event<TArgs>& event, std::vector<TArgs> args) const
    {
        if (args.empty())
            return;
        Enqueue(
            [&event, args = std::move(args)]
            {
                for (const auto& entry : args)
                    event.Raise(entry);
            });
    }

private:
    std::function<void()> Guarded(std::function<void()> work) const;

    std::shared_ptr<int> m_alive = std::make_shared<int>(0);
};

} // namespace Vt::Device::Models::Impl
