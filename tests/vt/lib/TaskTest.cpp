/*
 * Follows a coroutine task through its life on one thread: the body runs at once up to an await on
 * an unfinished task, and SetResult resumes it before returning. Values and exceptions travel the
 * same way, to the code that awaits the task or asks for its result.
 */
#include "vt/lib/Task.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

namespace
{

using Vt::Lib::Task;
using Vt::Lib::TaskCompletionSource;

// The trace is held by reference across the suspension, so it must outlive the coroutine.
Task<int> Twice(Task<int> input, std::vector<std::string>& trace)
{
    trace.push_back("start");
    const int v = co_await input;
    trace.push_back("resumed");
    co_return v * 2;
}

Task<> Fails()
{
    throw std::runtime_error("boom");
    // Not reached, but it makes this function a coroutine. Without it the exception would leave
    // the call itself instead of being stored in the task.
    co_return;
}

TEST(Task, AwaitingResumesWhenTheSourceCompletes)
{
    TaskCompletionSource<int> source;
    std::vector<std::string> trace;
    Task<int> result = Twice(source.GetTask(), trace);
    EXPECT_EQ(trace, (std::vector<std::string>{"start"}));
    EXPECT_FALSE(result.IsCompleted());
    EXPECT_TRUE(source.SetResult(21));
    EXPECT_FALSE(source.SetResult(1)); // only once
    EXPECT_EQ(trace, (std::vector<std::string>{"start", "resumed"}));
    ASSERT_TRUE(result.IsCompleted());
    EXPECT_EQ(result.Result(), 42);
}

TEST(Task, ACompletedTaskIsAwaitedWithoutSuspending)
{
    std::vector<std::string> trace;
    Task<int> result = Twice(Task<int>::FromResult(4), trace);
    EXPECT_EQ(result.Result(), 8);
}

TEST(Task, ErrorsReachTheAwaiter)
{
    Task<> failed = Fails();
    ASSERT_TRUE(failed.IsCompleted());
    EXPECT_THROW(failed.Result(), std::runtime_error);

    auto outer = [](Task<> inner) -> Task<std::string>
    {
        try
        {
            co_await inner;
        }
        catch (const std::runtime_error& e)
        {
            co_return std::string(e.what());
        }
        co_return std::string("no error");
    };
    EXPECT_EQ(outer(Fails()).Result(), "boom");
}

TEST(Task, OnCompletedRunsOnceWhenDone)
{
    TaskCompletionSource<> source;
    int runs = 0;
    source.GetTask().OnCompleted([&] { ++runs; });
    EXPECT_EQ(runs, 0);
    source.SetResult();
    EXPECT_EQ(runs, 1);
    // The task is already done, so the callback runs within this call.
    source.GetTask().OnCompleted([&] { ++runs; });
    EXPECT_EQ(runs, 2);
    EXPECT_THROW(Task<int>().Result(), std::logic_error);
}

} // namespace
