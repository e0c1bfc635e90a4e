#pragma once
// A multicast event: handlers subscribe and get a Subscription token back; Raise calls every
// handler subscribed at that moment, in subscription order. Subscribing and unsubscribing are
// safe from any thread and from inside a handler while the event is being raised. Unsubscribing
// waits for the handler's calls running on other threads, so its owner may be destroyed next.
// Qt views include this after Qt headers, which define "slots" and "signals" as macros: no
// name here may be one of those.
#include <algorithm>
#include <atomic>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <utility>
#include <vector>

namespace Vt::Lib
{

namespace Detail
{

class EventStateBase
{
public:
    virtual ~EventStateBase() = default;
    virtual void Remove(std::uint64_t id) noexcept = 0;
};

// How many calls of one handler run now, on any thread.
struct CallCount
{
    std::atomic<std::uint32_t> running{0};
};

// The handler calls under way on this thread, innermost first: a handler that unsubscribes
// itself (or is unsubscribed by a handler it raised) must not wait for its own call.
struct CallFrame
{
    const CallCount* count;
    const CallFrame* outer;
};
inline thread_local const CallFrame* t_innermostCall = nullptr;

// One handler call: counted from before the handler is checked to after it returns.
class CallScope
{
public:
    explicit CallScope(CallCount& count) noexcept : m_count(count), m_frame{&count, t_innermostCall}
    {
        m_count.running.fetch_add(1);
        t_innermostCall = &m_frame;
    }
    CallScope(const CallScope&) = delete;
    CallScope& operator=(const CallScope&) = delete;
    ~CallScope()
    {
        t_innermostCall = m_frame.outer;
        m_count.running.fetch_sub(1);
        m_count.running.notify_all();
    }

private:
    CallCount& m_count;
    CallFrame m_frame;
};

// Returns once no call of the handler runs on another thread. Calls on this thread are the
// caller's own (it is inside them) and are not waited for.
inline void AwaitOtherCalls(const CallCount& count) noexcept
{
    std::uint32_t own = 0;
    for (const CallFrame* frame = t_innermostCall; frame; frame = frame->outer)
        own += frame->count == &count ? 1u : 0u;
    for (std::uint32_t running = count.running.load(); running > own; running = count.running.load())
        count.running.wait(running);
}

} // namespace Detail

// Token of one subscription. Unsubscribes when destroyed or reset, so an object that keeps its
// Subscription as a member stops listening when it dies. Safe to outlive the event.
class Subscription
{
public:
    Subscription() noexcept = default;
    Subscription(std::weak_ptr<Detail::EventStateBase> event, std::uint64_t id) noexcept
        : m_event(std::move(event)), m_id(id)
    {
    }
    Subscription(const Subscription&) = delete;
    Subscription& operator=(const Subscription&) = delete;
    Subscription(Subscription&& other) noexcept
        : m_event(std::move(other.m_event)), m_id(std::exchange(other.m_id, 0))
    {
    }
    Subscription& operator=(Subscription&& other) noexcept
    {
        if (this != &other)
        {
            Unsubscribe();
            m_event = std::move(other.m_event);
            m_id = std::exchange(other.m_id, 0);
        }
        return *this;
    }
    ~Subscription() { Unsubscribe(); }

    // Removes the handler; it is not called again, not even by a raise already under way, and
    // a call of it running on another thread has returned when this returns. A handler may
    // unsubscribe itself; it must not unsubscribe a handler whose call waits for its own.
    void Unsubscribe() noexcept
    {
        if (m_id == 0)
            return;
        if (auto event = m_event.lock())
            event->Remove(m_id);
        m_event.reset();
        m_id = 0;
    }

    // Whether this token still holds a subscription (false after Unsubscribe or a move).
    bool IsSubscribed() const noexcept { return m_id != 0 && !m_event.expired(); }

private:
    std::weak_ptr<Detail::EventStateBase> m_event;
    std::uint64_t m_id = 0;
};

template <typename... Args> class Event
{
public:
    using HandlerType = std::function<void(Args...)>;

    Event() = default;
    // Subscribers belong to the object that owns the event: a copy starts with none, and
    // assigning keeps the target's own subscribers.
    Event(const Event&) : Event() {}
    Event& operator=(const Event&) { return *this; }
    ~Event() = default;

    [[nodiscard]] Subscription Subscribe(HandlerType handler) const
    {
        if (!handler)
            return {};
        auto subscription = m_state->Add(std::move(handler));
        m_hasSubscribed.store(true, std::memory_order_release);
        return subscription;
    }

    // Calls every handler subscribed when the raise starts, skipping those removed meanwhile.
    void Raise(const Args&... args) const
    {
        // Many events are never subscribed to; their raise does not look the handlers up.
        if (!m_hasSubscribed.load(std::memory_order_acquire))
            return;
        const Reading reading(m_state->Read());
        if (!reading.list)
            return;
        for (const auto& slot : reading.list->entries)
        {
            // Counted before the check: an unsubscribing thread that switched the handler off
            // either sees this call and waits for it, or this call sees the handler off.
            const Detail::CallScope call(slot->calls);
            if (slot->active.load())
                slot->handler(args...);
        }
    }

    bool HasSubscribers() const { return m_state->HasSlots(); }

private:
    struct Slot
    {
        Slot(std::uint64_t slotId, HandlerType h) : id(slotId), handler(std::move(h)) {}
        std::uint64_t id;
        HandlerType handler;
        std::atomic<bool> active{true};
        Detail::CallCount calls;
    };
    using SlotList = std::vector<std::shared_ptr<Slot>>;

    // The handlers, and how many raises iterate them now. While none does, subscribing and
    // unsubscribing change the list in place; while one does, they change a copy, so the
    // raise keeps the list it began with.
    struct List
    {
        List() = default;
        explicit List(const SlotList& from) : entries(from) {}
        SlotList entries;
        mutable std::atomic<std::size_t> readers{0};
    };

    // A raise's hold on the list it iterates.
    struct Reading
    {
        explicit Reading(std::shared_ptr<const List> held) noexcept : list(std::move(held)) {}
        Reading(const Reading&) = delete;
        Reading& operator=(const Reading&) = delete;
        // Releasing orders this raise's reads before a later change in place.
        ~Reading()
        {
            if (list)
                list->readers.fetch_sub(1, std::memory_order_release);
        }
        std::shared_ptr<const List> list;
    };

    class State final : public Detail::EventStateBase, public std::enable_shared_from_this<State>
    {
    public:
        Subscription Add(HandlerType handler)
        {
            std::shared_ptr<List> retired;
            std::lock_guard lock(m_mutex);
            const std::uint64_t id = m_nextId++;
            auto slot = std::make_shared<Slot>(id, std::move(handler));
            Writable(retired).push_back(std::move(slot));
            return Subscription(this->weak_from_this(), id);
        }

        void Remove(std::uint64_t id) noexcept override
        {
            // Declared before the lock: a handler's captures may unsubscribe in turn when they
            // are destroyed, so what is dropped here is destroyed after the lock is released.
            std::shared_ptr<List> retired;
            std::shared_ptr<Slot> removed;
            {
                std::lock_guard lock(m_mutex);
                if (!m_list)
                    return;
                const auto& entries = m_list->entries;
                // Ids grow with each subscription and the list keeps that order.
                const auto found =
                    std::lower_bound(entries.begin(), entries.end(), id,
                                     [](const auto& slot, std::uint64_t key) { return slot->id < key; });
                if (found == entries.end() || (*found)->id != id)
                    return;
                removed = *found;
                removed->active.store(false);
                const auto index = found - entries.begin();
                try
                {
                    auto& list = Writable(retired);
                    list.erase(list.begin() + index);
                }
                catch (...)
                {
                    // Out of memory for the copy: the handler is at least switched off.
                }
            }
            // Outside the lock: the running handler may subscribe or unsubscribe meanwhile.
            Detail::AwaitOtherCalls(removed->calls);
        }

        std::shared_ptr<const List> Read() const
        {
            std::lock_guard lock(m_mutex);
            if (m_list)
                m_list->readers.fetch_add(1, std::memory_order_relaxed);
            return m_list;
        }

        bool HasSlots() const
        {
            std::lock_guard lock(m_mutex);
            return m_list && !m_list->entries.empty();
        }

    private:
        // The list to change, under the mutex: this one while no raise reads it, else a copy
        // that replaces it (the old one moves to retired). Throws only when allocating fails,
        // and then leaves the handlers as they were.
        SlotList& Writable(std::shared_ptr<List>& retired)
        {
            if (!m_list)
                m_list = std::make_shared<List>();
            else if (m_list->readers.load(std::memory_order_acquire) != 0)
                retired = std::exchange(m_list, std::make_shared<List>(m_list->entries));
            return m_list->entries;
        }

        mutable std::mutex m_mutex;
        std::shared_ptr<List> m_list;
        std::uint64_t m_nextId = 1;
    };

    std::shared_ptr<State> m_state = std::make_shared<State>();
    // Set by the first subscription and never cleared.
    mutable std::atomic<bool> m_hasSubscribed{false};
};

} // namespace Vt::Lib
