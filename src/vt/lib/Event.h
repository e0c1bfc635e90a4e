#pragma once
// A multicast event: handlers subscribe and get a Subscription token back; Raise calls every
// handler subscribed at that moment, in subscription order. Subscribing and unsubscribing are
// safe from any thread and from inside a handler while the event is being raised.
// Qt views include this after Qt headers, which define "slots" and "signals" as macros: no
// name here may be one of those.
#include <atomic>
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

    // Removes the handler; it is not called again, not even by a raise already under way.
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
        const auto snapshot = m_state->Snapshot();
        if (!snapshot)
            return;
        for (const auto& slot : *snapshot)
        {
            if (slot->active.load(std::memory_order_acquire))
                slot->handler(args...);
        }
    }

    bool HasSubscribers() const
    {
        const auto snapshot = m_state->Snapshot();
        return snapshot && !snapshot->empty();
    }

private:
    struct Slot
    {
        Slot(std::uint64_t slotId, HandlerType h) : id(slotId), handler(std::move(h)) {}
        std::uint64_t id;
        HandlerType handler;
        std::atomic<bool> active{true};
    };
    using SlotList = std::vector<std::shared_ptr<Slot>>;

    class State final : public Detail::EventStateBase, public std::enable_shared_from_this<State>
    {
    public:
        Subscription Add(HandlerType handler)
        {
            std::lock_guard lock(m_mutex);
            const std::uint64_t id = m_nextId++;
            auto list = m_slots ? std::make_shared<SlotList>(*m_slots) : std::make_shared<SlotList>();
            list->push_back(std::make_shared<Slot>(id, std::move(handler)));
            m_slots = std::move(list);
            return Subscription(this->weak_from_this(), id);
        }

        void Remove(std::uint64_t id) noexcept override
        {
            std::lock_guard lock(m_mutex);
            if (!m_slots)
                return;
            try
            {
                auto list = std::make_shared<SlotList>();
                list->reserve(m_slots->size());
                for (const auto& slot : *m_slots)
                {
                    if (slot->id == id)
                        slot->active.store(false, std::memory_order_release);
                    else
                        list->push_back(slot);
                }
                m_slots = std::move(list);
            }
            catch (...)
            {
                // Out of memory: the handler is at least switched off.
                for (const auto& slot : *m_slots)
                {
                    if (slot->id == id)
                        slot->active.store(false, std::memory_order_release);
                }
            }
        }

        std::shared_ptr<const SlotList> Snapshot() const
        {
            std::lock_guard lock(m_mutex);
            return m_slots;
        }

    private:
        mutable std::mutex m_mutex;
        std::shared_ptr<const SlotList> m_slots;
        std::uint64_t m_nextId = 1;
    };

    std::shared_ptr<State> m_state = std::make_shared<State>();
    // Set by the first subscription and never cleared.
    mutable std::atomic<bool> m_hasSubscribed{false};
};

} // namespace Vt::Lib
