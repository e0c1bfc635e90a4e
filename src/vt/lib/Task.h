#pragma once
// The awaitable task of the system's asynchronous operations: a C++20 coroutine type that
// starts at once and completes with a value or an error. A coroutine that awaits a task
// resumes on the thread that completes it; work that must continue on the UI thread is
// completed there (UiContext::EnqueueAsync, or a worker that completes through UiContext).
#include <coroutine>
#include <exception>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <stdexcept>
#include <type_traits>
#include <utility>
#include <variant>
#include <vector>

namespace Vt::Lib
{

template <typename T = void> class Task;
template <typename T = void> class TaskCompletionSource;

namespace Detail
{

template <typename T> class TaskState
{
public:
    using Stored = std::conditional_t<std::is_void_v<T>, std::monostate, T>;

    bool IsDone() const
    {
        std::lock_guard lock(m_mutex);
        return m_done;
    }

    // Stores the outcome without completing (the coroutine completes at its final suspend).
    void StoreValue(Stored value) { m_value.emplace(std::move(value)); }
    void StoreError(std::exception_ptr error) { m_error = std::move(error); }

    // Marks the task done and runs the continuations, outside the lock. False if already done.
    bool Complete()
    {
        std::vector<std::function<void()>> continuations;
        {
            std::lock_guard lock(m_mutex);
            if (m_done)
                return false;
            m_done = true;
            continuations.swap(m_continuations);
        }
        for (auto& continuation : continuations)
            continuation();
        return true;
    }

    bool TrySetValue(Stored value)
    {
        {
            std::lock_guard lock(m_mutex);
            if (m_done || m_claimed)
                return false;
            m_claimed = true;
        }
        StoreValue(std::move(value));
        return Complete();
    }

    bool TrySetError(std::exception_ptr error)
    {
        {
            std::lock_guard lock(m_mutex);
            if (m_done || m_claimed)
                return false;
            m_claimed = true;
        }
        StoreError(std::move(error));
        return Complete();
    }

    // Runs continuation on completion; runs it at once when already complete.
    void OnCompleted(std::function<void()> continuation)
    {
        if (!AddContinuation(continuation))
            continuation();
    }

    // False when already complete (the caller then goes on itself).
    bool AddContinuation(std::function<void()> continuation)
    {
        std::lock_guard lock(m_mutex);
        if (m_done)
            return false;
        m_continuations.push_back(std::move(continuation));
        return true;
    }

    const Stored& Get() const
    {
        if (!IsDone())
            throw std::logic_error("Task is not complete");
        if (m_error)
            std::rethrow_exception(m_error);
        return *m_value;
    }

private:
    mutable std::mutex m_mutex;
    bool m_done = false;
    bool m_claimed = false;
    std::optional<Stored> m_value;
    std::exception_ptr m_error;
    std::vector<std::function<void()>> m_continuations;
};

template <typename T> struct TaskPromiseBase
{
    std::shared_ptr<TaskState<T>> state = std::make_shared<TaskState<T>>();

    std::suspend_never initial_suspend() noexcept { return {}; }

    struct FinalAwaiter
    {
        bool await_ready() noexcept { return false; }
        template <typename Promise> void await_suspend(std::coroutine_handle<Promise> handle) noexcept
        {
            // The frame goes first, so continuations may destroy whatever it referred to.
            auto finished = std::move(handle.promise().state);
            handle.destroy();
            finished->Complete();
        }
        void await_resume() noexcept {}
    };
    FinalAwaiter final_suspend() noexcept { return {}; }

    void unhandled_exception() { state->StoreError(std::current_exception()); }
};

template <typename T> struct TaskPromise : TaskPromiseBase<T>
{
    Task<T> get_return_object();
    template <typename U> void return_value(U&& value) { this->state->StoreValue(T(std::forward<U>(value))); }
};

template <> struct TaskPromise<void> : TaskPromiseBase<void>
{
    Task<void> get_return_object();
    void return_void() { this->state->StoreValue(std::monostate{}); }
};

} // namespace Detail

template <typename T> class Task
{
public:
    using promise_type = Detail::TaskPromise<T>;

    // An empty task (no operation); only a task from a coroutine, a completion source or
    // FromResult/Completed can be awaited.
    Task() = default;

    template <typename U = T> static Task FromResult(U&& value) requires(!std::is_void_v<T>)
    {
        auto state = std::make_shared<Detail::TaskState<T>>();
        state->TrySetValue(T(std::forward<U>(value)));
        return Task(std::move(state));
    }

    static Task Completed() requires std::is_void_v<T>
    {
        auto state = std::make_shared<Detail::TaskState<void>>();
        state->TrySetValue(std::monostate{});
        return Task(std::move(state));
    }

    static Task FromException(std::exception_ptr error)
    {
        auto state = std::make_shared<Detail::TaskState<T>>();
        state->TrySetError(std::move(error));
        return Task(std::move(state));
    }

    bool IsValid() const { return m_state != nullptr; }
    bool IsCompleted() const { return m_state && m_state->IsDone(); }

    // The result of a completed task; rethrows its error. Calling it early is a logic error.
    decltype(auto) Result() const
    {
        if (!m_state)
            throw std::logic_error("empty Task");
        if constexpr (std::is_void_v<T>)
            m_state->Get();
        else
            return static_cast<const T&>(m_state->Get());
    }

    // Runs continuation when the task completes (at once when it already has).
    void OnCompleted(std::function<void()> continuation) const
    {
        if (!m_state)
            throw std::logic_error("empty Task");
        m_state->OnCompleted(std::move(continuation));
    }

    auto operator co_await() const
    {
        struct Awaiter
        {
            std::shared_ptr<Detail::TaskState<T>> state;
            bool await_ready() const { return state->IsDone(); }
            bool await_suspend(std::coroutine_handle<> handle)
            {
                return state->AddContinuation([handle] { handle.resume(); });
            }
            T await_resume() const
            {
                if constexpr (std::is_void_v<T>)
                    state->Get();
                else
                    return state->Get();
            }
        };
        if (!m_state)
            throw std::logic_error("empty Task");
        return Awaiter{m_state};
    }

private:
    friend struct Detail::TaskPromise<T>;
    friend class TaskCompletionSource<T>;
    explicit Task(std::shared_ptr<Detail::TaskState<T>> state) : m_state(std::move(state)) {}

    std::shared_ptr<Detail::TaskState<T>> m_state;
};

// Completes a task from outside a coroutine: a callback, another thread, a queued handler.
template <typename T> class TaskCompletionSource
{
public:
    Task<T> GetTask() const { return Task<T>(m_state); }

    // Each returns false when the task was already completed.
    bool SetResult() requires std::is_void_v<T> { return m_state->TrySetValue(std::monostate{}); }
    template <typename U = T> bool SetResult(U&& value) requires(!std::is_void_v<T>)
    {
        return m_state->TrySetValue(T(std::forward<U>(value)));
    }
    bool SetException(std::exception_ptr error) { return m_state->TrySetError(std::move(error)); }

private:
    std::shared_ptr<Detail::TaskState<T>> m_state = std::make_shared<Detail::TaskState<T>>();
};

namespace Detail
{

template <typename T> Task<T> TaskPromise<T>::get_return_object()
{
    return Task<T>(this->state);
}

inline Task<void> TaskPromise<void>::get_return_object()
{
    return Task<void>(state);
}

} // namespace Detail

} // namespace Vt::Lib
