/*
 * Pins down which handlers Event calls, and in what order, while its list of handlers changes on
 * the same thread or another. Subscribe returns a Subscription that removes the handler when it is
 * unsubscribed or destroyed, so the tests keep each one in a variable for as long as the handler
 * is wanted. Raise follows subscription order, skips handlers removed before their turn and leaves
 * those added on the way to the next raise. The threaded tests also need removal to wait for a
 * handler that is running elsewhere.
 */
#include "vt/lib/Event.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <functional>
#include <memory>
#include <mutex>
#include <stdexcept>
#include <string>
#include <thread>
#include <utility>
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
    // Declared before it is filled so that the handler can capture it by reference and remove
    // itself.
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
    // The first raise gives abc; the second gives bc, as the first handler is gone.
    EXPECT_EQ(calls, (std::vector<char>{'a', 'b', 'c', 'b', 'c'}));
}

TEST(Event, HandlerRemovedByAnEarlierOneIsNotCalledAndTheRestStillAre)
{
    Event<> event;
    std::vector<char> calls;
    // Empty at first: the handler that removes it must subscribe earlier, yet needs a variable to
    // refer to.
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
        // Declared after hits, so it is destroyed first and the handler is removed while hits
        // still exists.
        Subscription sub;
    };
    Event<> event;
    std::unique_ptr<Listener> listener;
    auto killer = event.Subscribe([&] { listener.reset(); });
    // Made after killer subscribed, which puts its handler later in the same raise.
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
            // Without this check the second raise would replace the subscription and late would
            // not reach 1.
            if (!lateSub.IsSubscribed())
                lateSub = event.Subscribe([&] { ++late; });
        });
    event.Raise();
    EXPECT_EQ(late, 0);
    event.Raise();
    EXPECT_EQ(late, 1);
}

TEST(Event, ChangesBetweenAndDuringRaisesKeepSubscriptionOrder)
{
    Event<> event;
    std::string calls;
    std::vector<Subscription> subs;
    // The name is captured by value because the parameter is gone by the time the handler runs.
    auto add = [&](char name) { subs.push_back(event.Subscribe([&calls, name] { calls += name; })); };
    for (char name : std::string("abcde"))
        add(name);
    // Index follows the order of adding: a is 0, b is 1, up to f at 5 and g at 6. Removed entries
    // keep their place in subs, so the indexes stay valid.
    subs[1].Unsubscribe();
    subs[3].Unsubscribe();
    add('f');
    subs[0].Unsubscribe();
    event.Raise();
    EXPECT_EQ(calls, "cef");

    // During a raise: a later handler goes, and more are added than the list had room for.
    calls.clear();
    bool grown = false;
    auto changer = event.Subscribe(
        [&]
        {
            // Lets the changes happen in the first raise only; later calls return here.
            if (std::exchange(grown, true))
                return;
            subs[6].Unsubscribe();
            for (char name : std::string("hijklmnopqrstuvwxyz"))
                add(name);
        });
    add('g');
    subs[2].Unsubscribe();
    event.Raise();
    // c was removed before the raise and g during it, while h to z were added too late for it.
    EXPECT_EQ(calls, "ef");
    calls.clear();
    event.Raise();
    EXPECT_EQ(calls, "efhijklmnopqrstuvwxyz");
}

TEST(Event, RaiseInsideARaiseLeavesTheOuterOneItsHandlers)
{
    Event<> event;
    std::string calls;
    bool nested = false;
    bool inner = false;
    bool changed = false;
    std::vector<Subscription> added;
    Subscription c;
    auto a = event.Subscribe(
        [&]
        {
            calls += 'a';
            // Stops the recursion: the inner raise calls this handler again, and that call returns
            // here.
            if (std::exchange(nested, true))
                return;
            inner = true;
            event.Raise();
            inner = false;
        });
    // Changes the list in the outer raise after the inner one has ended.
    auto b = event.Subscribe(
        [&]
        {
            calls += 'b';
            // Keeps the list unchanged during the inner raise, so that the change falls in the
            // outer one, after the inner has finished.
            if (inner || std::exchange(changed, true))
                return;
            c.Unsubscribe();
            for (int i = 0; i < 16; ++i)
                added.push_back(event.Subscribe([&] { calls += 'n'; }));
        });
    c = event.Subscribe([&] { calls += 'c'; });
    event.Raise();
    // The outer a starts an inner raise that gives abc. The outer b then removes c and adds the n
    // handlers, which must wait, so the outer raise ends with b.
    EXPECT_EQ(calls, "aabcb");
    calls.clear();
    event.Raise();
    EXPECT_EQ(calls, "ab" + std::string(16, 'n'));
}

TEST(Event, ThrowingHandlerEndsTheRaiseAndTheEventStillWorks)
{
    Event<> event;
    std::string calls;
    bool fail = true;
    auto a = event.Subscribe(
        [&]
        {
            calls += 'a';
            if (fail)
                throw std::runtime_error("handler failed");
        });
    auto b = event.Subscribe([&] { calls += 'b'; });
    // The exception passes through Raise to the caller, and b is not called.
    EXPECT_THROW(event.Raise(), std::runtime_error);
    EXPECT_EQ(calls, "a");
    fail = false;
    Subscription late;
    auto adder = event.Subscribe(
        [&]
        {
            if (!late.IsSubscribed())
                late = event.Subscribe([&] { calls += 'l'; });
        });
    a.Unsubscribe();
    event.Raise();
    event.Raise();
    // The failed raise left a. The next gives b and subscribes late; the last gives b and l.
    EXPECT_EQ(calls, "abbl");
}

TEST(Event, SubscriptionOutlivingItsEventUnsubscribesHarmlessly)
{
    Subscription sub;
    {
        Event<> event;
        sub = event.Subscribe([] {});
        EXPECT_TRUE(sub.IsSubscribed());
    }
    // The subscription notices that its event is gone, and a further Unsubscribe does nothing.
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
    // Adds and removes handlers under a running raise, to exercise the list from both threads at
    // once.
    for (int i = 0; i < 2000; ++i)
    {
        auto sub = event.Subscribe([&] { calls.fetch_add(1); });
        sub.Unsubscribe();
    }
    auto kept = event.Subscribe([&] { calls.fetch_add(1); });
    // The short-lived handlers are removed by now, so a count above this one comes from kept.
    const int before = calls.load();
    while (calls.load() == before)
    {
        std::this_thread::yield();
    }
    // The thread uses the locals by reference and must be joined before they go out of scope.
    stop.store(true);
    raiser.join();
    EXPECT_GT(calls.load(), before);
}

TEST(Event, RaisesOnAnotherThreadKeepOrderWhileTheListChanges)
{
    Event<> event;
    std::atomic<bool> stop{false};
    std::atomic<int> raises{0};
    // Touched only by the raising thread.
    int last = 0;
    // A plain bool is enough: the test reads it after join, when the raising thread has ended.
    bool outOfOrder = false;
    // Handlers get rising numbers as they subscribe, so within one raise each number must exceed
    // the one before. An equal number would mean a handler called twice.
    auto handler = [&](int n)
    {
        return [&, n]
        {
            outOfOrder = outOfOrder || n <= last;
            last = n;
        };
    };
    std::thread raiser(
        [&]
        {
            while (!stop.load())
            {
                // Numbers start at 1, so 0 lets any handler be the first of a raise.
                last = 0;
                event.Raise();
                raises.fetch_add(1);
            }
        });
    std::vector<Subscription> subs;
    int next = 1;
    for (int round = 0; round < 200; ++round)
    {
        for (int i = 0; i < 8; ++i)
            subs.push_back(event.Subscribe(handler(next++)));
        // Round 0 removes 0, 3, 6, round 1 removes 1, 4, 7 and round 2 removes 2, 5, 8, so a
        // handler lasts three rounds at most. Later rounds unsubscribe many entries again, which
        // has no effect.
        for (std::size_t i = static_cast<std::size_t>(round) % 3; i < subs.size(); i += 3)
            subs[i].Unsubscribe();
    }
    const int seen = raises.load();
    // One raise may already have been under way when seen was read; the second one surely began
    // after the last change.
    while (raises.load() < seen + 2)
    {
        std::this_thread::yield();
    }
    stop.store(true);
    raiser.join();
    EXPECT_FALSE(outOfOrder);
}

TEST(Event, OwnerDestroyedWhileItsHandlerRunsOnAnotherThreadWaitsForTheHandler)
{
    using namespace std::chrono_literals;
    Event<> event;
    std::mutex mutex;
    std::condition_variable changed;
    bool entered = false;
    bool ownerGone = false;
    bool handlerSawOwnerGone = false;

    // Its members go in reverse order: the subscription first, the mark last.
    struct Owner
    {
        struct Mark
        {
            std::function<void()> onGone;
            // Runs as the last step of the owner's destruction, after the subscription and the
            // vector have gone.
            ~Mark() { onGone(); }
        } mark;
        std::vector<int> seen;
        Subscription subscription;
    };
    auto owner = std::make_unique<Owner>();
    // Must be set before the owner is destroyed: calling an empty std::function throws, and a
    // throw from a destructor ends the program.
    owner->mark.onGone = [&]
    {
        {
            std::lock_guard lock(mutex);
            ownerGone = true;
        }
        changed.notify_all();
    };
    // The raw pointer stays valid in the handler only because removing the subscription waits for
    // the handler to return.
    owner->subscription = event.Subscribe(
        [&, self = owner.get()]
        {
            {
                std::lock_guard lock(mutex);
                entered = true;
            }
            changed.notify_all();
            // The owner's destruction has begun once the handler is removed...
            while (event.HasSubscribers())
                std::this_thread::yield();
            // ...and must not end while the handler still runs.
            std::unique_lock lock(mutex);
            // Gives a destruction that does not wait 200 ms to show itself. In the expected case
            // this times out and returns false.
            handlerSawOwnerGone = changed.wait_for(lock, 200ms, [&] { return ownerGone; });
            // Touches the owner only if it still exists, so a failure shows up in the checks below
            // and not as a bad access.
            if (!handlerSawOwnerGone)
                self->seen.push_back(1);
        });

    std::thread raiser([&] { event.Raise(); });
    {
        // The owner may go only once the handler is running, or the test would prove nothing. The
        // limit of 5 s turns a handler that never starts into a failed check.
        std::unique_lock lock(mutex);
        EXPECT_TRUE(changed.wait_for(lock, 5s, [&] { return entered; }));
    }
    // Blocks until the handler on the other thread has returned.
    owner.reset();
    raiser.join();
    EXPECT_FALSE(handlerSawOwnerGone);
    EXPECT_TRUE(ownerGone);
}

} // namespace
