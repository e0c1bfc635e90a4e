#include "vt/lib/Event.h"

#include <gtest/gtest.h>

#include <atomic>
#include <memory>
#include <string>
#include <thread>
#include <vector>

namespace
{

using Vt::Lib::Event;
using Vt::Lib::Subscription;

TEST(Event, HandlersRunInSubscriptionOrderWithTheArguments)
{
    Event<int, std::string> event;
    std::vector<std::string> calls;
    auto a = event.Subscribe([&](int n, std::string s) { calls.push_back("a" + std::to_string(n) + s); });
    auto b = event.Subscribe([&](int n, std::string s) { calls.push_back("b" + std::to_string(n) + s); });
    event.Raise(7, "x");
    EXPECT_EQ(calls, (std::vector<std::string>{"a7x", "b7x"}));
}

TEST(Event, RefArgumentLetsHandlersChangeTheCallersValue)
{
    Event<int&> event;
    auto sub = event.Subscribe([](int& v) { v += 5; });
    int value = 1;
    event.Raise(value);
    EXPECT_EQ(value, 6);
}

TEST(Event, HandlerUnsubscribingItselfDuringRaiseSkipsNoOtherHandler)
{
    Event<> event;
    std::vector<char> calls;
    Subscription a;
    a = event.Subscribe(
        [&]
        {
            calls.push_back('a');
            a.Unsubscribe();
        });
    auto b = event.Subscribe([&] { calls.push_back('b'); });
    auto c = event.Subscribe([&] { calls.push_back('c'); });
    event.Raise();
    event.Raise();
    EXPECT_EQ(calls, (std::vector<char>{'a', 'b', 'c', 'b', 'c'}));
}

TEST(Event, HandlerRemovedByAnEarlierOneIsNotCalledAndTheRestStillAre)
{
    Event<> event;
    std::vector<char> calls;
    Subscription b;
    auto a = event.Subscribe(
        [&]
        {
            calls.push_back('a');
            b.Unsubscribe();
        });
    b = event.Subscribe([&] { calls.push_back('b'); });
    auto c = event.Subscribe([&] { calls.push_back('c'); });
    event.Raise();
    EXPECT_EQ(calls, (std::vector<char>{'a', 'c'}));
}

TEST(Event, HandlerDestroyingTheOwnerOfALaterHandlerIsSafe)
{
    // The later handler touches its owner; it must not run once the owner is gone.
    struct Listener
    {
        explicit Listener(const Event<>& e) : sub(e.Subscribe([this] { ++hits; })) {}
        int hits = 0;
        Subscription sub;
    };
    Event<> event;
    std::unique_ptr<Listener> listener;
    auto killer = event.Subscribe([&] { listener.reset(); });
    listener = std::make_unique<Listener>(event);
    event.Raise();
    EXPECT_EQ(listener, nullptr);
    event.Raise();
}

TEST(Event, HandlerSubscribedDuringRaiseRunsFromTheNextRaiseOn)
{
    Event<> event;
    int late = 0;
    Subscription lateSub;
    auto first = event.Subscribe(
        [&]
        {
            if (!lateSub.IsSubscribed())
                lateSub = event.Subscribe([&] { ++late; });
        });
    event.Raise();
    EXPECT_EQ(late, 0);
    event.Raise();
    EXPECT_EQ(late, 1);
}

TEST(Event, SubscriptionOutlivingItsEventUnsubscribesHarmlessly)
{
    Subscription sub;
    {
        Event<> event;
        sub = event.Subscribe([] {});
        EXPECT_TRUE(sub.IsSubscribed());
    }
    EXPECT_FALSE(sub.IsSubscribed());
    sub.Unsubscribe();
}

TEST(Event, CopyStartsWithoutSubscribers)
{
    Event<> event;
    int hits = 0;
    auto sub = event.Subscribe([&] { ++hits; });
    Event<> copy = event;
    copy.Raise();
    EXPECT_EQ(hits, 0);
    EXPECT_FALSE(copy.HasSubscribers());
    event.Raise();
    EXPECT_EQ(hits, 1);
}

TEST(Event, SubscribingOnOneThreadWhileRaisingOnAnother)
{
    Event<> event;
    std::atomic<int> calls{0};
    std::atomic<bool> stop{false};
    std::thread raiser(
        [&]
        {
            while (!stop.load())
                event.Raise();
        });
    for (int i = 0; i < 2000; ++i)
    {
        auto sub = event.Subscribe([&] { calls.fetch_add(1); });
        sub.Unsubscribe();
    }
    auto kept = event.Subscribe([&] { calls.fetch_add(1); });
    const int before = calls.load();
    while (calls.load() == before)
    {
        std::this_thread::yield();
    }
    stop.store(true);
    raiser.join();
    EXPECT_GT(calls.load(), before);
}

} // namespace
