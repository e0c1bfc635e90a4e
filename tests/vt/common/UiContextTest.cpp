/*
 * Checks on which thread, and when, handlers given to the static UiContext run. The thread that
 * runs the test plays the UI thread, and queued handlers wait in a ManualDispatcher until the test
 * calls RunAll. The dispatcher has to be installed before any handler is passed in, because
 * without one everything runs inline.
 */
#include "vt/common/UiContext.h"

#include "support/ManualDispatcher.h"

#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

namespace
{

using namespace std::chrono_literals;
using Platform::ManualDispatcher;
using Vt::Common::UiContext;

class UiContextTest : public ::testing::Test
{
protected:
    void SetUp() override { UiContext::Initialise(m_dispatcher); }
    // The context is static and would otherwise carry this test's dispatcher into the next one.
    void TearDown() override { UiContext::Initialise(nullptr); }

    std::shared_ptr<ManualDispatcher> m_dispatcher = std::make_shared<ManualDispatcher>();
};

TEST_F(UiContextTest, InvokeOnTheUiThreadRunsInlineWhileEnqueueWaitsItsTurn)
{
    std::vector<std::string> order;
    UiContext::Enqueue([&] { order.push_back("enqueued 1"); });
    // On the UI thread Invoke does not queue, so it overtakes the handler enqueued before it.
    UiContext::Invoke([&] { order.push_back("invoked"); });
    UiContext::Enqueue([&] { order.push_back("enqueued 2"); });
    EXPECT_EQ(order, (std::vector<std::string>{"invoked"}));
    EXPECT_EQ(m_dispatcher->RunAll(), 2u);
    EXPECT_EQ(order, (std::vector<std::string>{"invoked", "enqueued 1", "enqueued 2"}));
}

TEST_F(UiContextTest, InvokeFromAnotherThreadReturnsBeforeTheHandlerRunsAndKeepsOrder)
{
    std::vector<int> order;
    bool ranOnWorker = false;
    std::thread worker(
        [&]
        {
            EXPECT_FALSE(UiContext::HasThreadAccess());
            // The index is captured by value because the handlers run after the loop has ended.
            // The vector needs no lock: handlers touch it in RunAll, after the worker has been
            // joined.
            for (int i = 0; i < 3; ++i)
                UiContext::Invoke([&order, i] { order.push_back(i); });
            ranOnWorker = !order.empty();
        });
    worker.join();
    EXPECT_FALSE(ranOnWorker);
    EXPECT_TRUE(UiContext::HasThreadAccess());
    EXPECT_EQ(m_dispatcher->RunAll(), 3u);
    EXPECT_EQ(order, (std::vector<int>{0, 1, 2}));
}

TEST_F(UiContextTest, EnqueueAsyncCompletesAfterTheHandlerRanWithItsError)
{
    int runs = 0;
    Vt::Lib::Task<> ok = UiContext::EnqueueAsync([&] { ++runs; });
    // The exception is kept in the task: RunAll does not throw it, and it comes out when Result is
    // called.
    Vt::Lib::Task<> failing = UiContext::EnqueueAsync([] { throw std::runtime_error("bad"); });
    EXPECT_FALSE(ok.IsCompleted());
    m_dispatcher->RunAll();
    EXPECT_EQ(runs, 1);
    ASSERT_TRUE(ok.IsCompleted());
    ASSERT_TRUE(failing.IsCompleted());
    EXPECT_THROW(failing.Result(), std::runtime_error);
}

TEST_F(UiContextTest, AwaitingEnqueueAsyncFromAWorkerResumesOnTheUiThread)
{
    std::thread::id resumedOn;
    // The closure must outlive the coroutine, since the captured references live in the closure
    // and are used again after the co_await.
    auto body = [&]() -> Vt::Lib::Task<>
    {
        co_await UiContext::EnqueueAsync([] {});
        resumedOn = std::this_thread::get_id();
    };
    Vt::Lib::Task<> task;
    std::thread worker([&] { task = body(); });
    worker.join();
    // The wait is bounded, so a continuation that never gets queued fails the test instead of
    // hanging it.
    ASSERT_TRUE(m_dispatcher->WaitForPending(1, 5s));
    m_dispatcher->RunAll();
    EXPECT_TRUE(task.IsCompleted());
    EXPECT_EQ(resumedOn, std::this_thread::get_id());
}

TEST(UiContextWithoutDispatcher, RunsEverythingInline)
{
    UiContext::Initialise(nullptr);
    int runs = 0;
    UiContext::Enqueue([&] { ++runs; });
    UiContext::Invoke([&] { ++runs; });
    // With no queue to wait for, the returned task is already complete.
    EXPECT_TRUE(UiContext::EnqueueAsync([&] { ++runs; }).IsCompleted());
    EXPECT_EQ(runs, 3);
}

} // namespace
