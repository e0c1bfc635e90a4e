#pragma once
// The application's last resort for errors nobody caught: an error thrown by an event handler,
// or the failure of an operation a handler started without awaiting it (a click that opens a
// device, a timer tick that polls). The application installs the handler that shows the error
// and ends the program; without one the error is written to standard error and the process
// aborts, so that no failure passes unseen.
#include <exception>
#include <functional>
#include <utility>

namespace Platform
{

class UnhandledException
{
public:
    using Handler = std::function<void(std::exception_ptr)>;

    UnhandledException() = delete;

    // Replaces the handler (an empty one restores the default).
    static void SetHandler(Handler handler);
    // Hands the error to the handler, on the calling thread.
    static void Raise(std::exception_ptr error);

    // Watches an operation that nobody awaits: its failure is raised when it completes.
    // TaskT is a task type with OnCompleted and Result (Vt::Lib::Task).
    template <typename TaskT> static void Observe(TaskT task)
    {
        if (!task.IsValid())
            return;
        // The continuation holds the task only until it ran.
        task.OnCompleted(
            [task]() mutable
            {
                try
                {
                    task.Result();
                }
                catch (...)
                {
                    Raise(std::current_exception());
                }
            });
    }
};

} // namespace Platform
