/*
 * Checks the Qt dispatcher and timer on a live event loop. Posted work and ticks are delivered
 * only while the main thread processes events, which these tests do inside QTest::qWaitFor. Each
 * wait ends when its condition holds or after 5000 ms.
 */
#include "platform/qt/QtDispatcher.h"
#include "platform/qt/QtUiTimer.h"

#include <QCoreApplication>
#include <QTest>
#include <QThread>

#include <gtest/gtest.h>

#include <atomic>
#include <stdexcept>
#include <thread>
#include <vector>

namespace
{

using Platform::QtUi::QtDispatcher;
using Platform::QtUi::QtUiTimerFactory;

TEST(QtDispatcher, WorkPostedFromAWorkerRunsOnTheMainThreadInOrder)
{
    QtDispatcher dispatcher;
    EXPECT_TRUE(dispatcher.HasThreadAccess());
    std::vector<int> order;
    std::atomic<bool> workerHadAccess{true};
    QThread* mainThread = QThread::currentThread();
    std::atomic<bool> allOnMain{true};
    // The worker only posts; the posted lambdas fill the vector on the main thread, so it needs no
    // lock.
    std::thread worker(
        [&]
        {
            workerHadAccess = dispatcher.HasThreadAccess();
            for (int i = 0; i < 50; ++i)
            {
                dispatcher.Post(
                    [&, i]
                    {
                        allOnMain = allOnMain && QThread::currentThread() == mainThread;
                        order.push_back(i);
                    });
            }
        });
    // Joining processes no events, so the posts stay queued until the wait below.
    worker.join();
    EXPECT_FALSE(workerHadAccess);
    EXPECT_TRUE(QTest::qWaitFor([&] { return order.size() == 50; }, 5000));
    EXPECT_TRUE(allOnMain);
    for (int i = 0; i < 50; ++i)
        EXPECT_EQ(order[static_cast<std::size_t>(i)], i);
}

TEST(QtDispatcher, PostFromTheMainThreadIsQueuedAndErrorsGoToTheHandler)
{
    QtDispatcher dispatcher;
    int errors = 0;
    dispatcher.SetErrorHandler([&](std::exception_ptr) { ++errors; });
    bool ran = false;
    // The throwing item goes first, so the second one running shows that an exception does not end
    // the queue, and the error is already counted when the wait returns.
    dispatcher.Post([] { throw std::runtime_error("x"); });
    dispatcher.Post([&] { ran = true; });
    // Still false although the caller is on the main thread: Post queues and does not call
    // directly.
    EXPECT_FALSE(ran);
    EXPECT_TRUE(QTest::qWaitFor([&] { return ran; }, 5000));
    EXPECT_EQ(errors, 1);
}

TEST(QtUiTimer, TicksRepeatedlyUntilStopped)
{
    QtUiTimerFactory factory;
    auto timer = factory.CreateTimer();
    int ticks = 0;
    timer->SetTick([&] { ++ticks; });
    timer->SetInterval(5);
    EXPECT_EQ(timer->Interval(), 5u);
    timer->Start();
    EXPECT_TRUE(timer->IsRunning());
    // Waiting for three ticks tells a repeating timer from one that fires once.
    EXPECT_TRUE(QTest::qWaitFor([&] { return ticks >= 3; }, 5000));
    timer->Stop();
    EXPECT_FALSE(timer->IsRunning());
}

} // namespace
