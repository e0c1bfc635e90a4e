#pragma once
// Runs a pane's asynchronous edits one after the other: each starts once the one before it has
// ended, so an add and a delete never interleave. A failed edit is reported to the platform's
// last resort and does not hold up the next.
#include "platform/UnhandledException.h"
#include "vt/lib/Task.h"

#include <functional>
#include <utility>

namespace Vt::DevicesControl::Views
{

class EditQueue
{
public:
    using Edit = std::function<Lib::Task<>()>;

    void Run(Edit edit)
    {
        m_last = After(std::move(m_last), std::move(edit));
        Platform::UnhandledException::Observe(m_last);
    }

    bool IsIdle() const { return !m_last.IsValid() || m_last.IsCompleted(); }

private:
    static Lib::Task<> After(Lib::Task<> previous, Edit edit)
    {
        if (previous.IsValid())
        {
            try
            {
                co_await previous;
            }
            catch (...)
            {
                // Already reported when it failed.
            }
        }
        co_await edit();
    }

    Lib::Task<> m_last;
};

} // namespace Vt::DevicesControl::Views
