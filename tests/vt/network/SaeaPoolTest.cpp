/*
 * Exercises a pool of SocketOperation objects built from an initial count and a maximum, covering
 * exhaustion, overflow and concurrent use. Rent hands out a unique_ptr and Return takes it back.
 * The counters tell idle objects (NumCached), objects created (NumAllocated) and objects currently
 * out (Balance) apart.
 */
#include "vt/network/SaeaPool.h"

#include <gtest/gtest.h>

#include <future>
#include <stdexcept>
#include <thread>
#include <vector>

namespace
{

using Vt::Network::SaeaPool;
using Vt::Network::SocketOperation;

TEST(SaeaPool, CreatesUpToOneBelowItsMaximumThenWaitsAndFails)
{
    SaeaPool pool(5, 40);
    EXPECT_EQ(pool.NumCached(), 5u);
    std::vector<std::unique_ptr<SocketOperation>> rented;
    // The 5 cached objects go out and 34 more are created, which makes 39 and leaves the cache
    // empty.
    for (int i = 0; i < 39; ++i)
    {
        rented.push_back(pool.Rent());
    }
    EXPECT_EQ(pool.NumAllocated(), 39);
    EXPECT_EQ(pool.Balance(), 39);
    EXPECT_EQ(pool.NumCached(), 0u);

    try
    {
        pool.Rent();
        FAIL() << "the 40th rent must fail";
    }
    catch (const std::runtime_error& e)
    {
        EXPECT_STREQ(e.what(), "SAEA pool exhausted");
    }
    EXPECT_EQ(pool.NumAllocated(), 39);
    EXPECT_EQ(pool.Balance(), 39);

    // A waiting rent takes an object returned while it waits.
    std::promise<void> waiting;
    auto waiter = std::async(std::launch::async,
                             [&]
                             {
                                 // This only signals that Rent is about to be called. The Return
                                 // below may land before or during the wait, and the waiter gets
                                 // the object either way.
                                 waiting.set_value();
                                 return pool.Rent();
                             });
    waiting.get_future().wait();
    pool.Return(std::move(rented.back()));
    rented.pop_back();
    EXPECT_NE(waiter.get(), nullptr);
    EXPECT_EQ(pool.Balance(), 39);
    EXPECT_EQ(pool.NumAllocated(), 39);
}

TEST(SaeaPool, RefusesMoreObjectsThanItsCapacity)
{
    SaeaPool pool(2, 2);
    try
    {
        // The pool starts with both places filled, so this extra object is refused and Balance
        // stays at 0 instead of falling to -1.
        pool.Return(std::make_unique<SocketOperation>());
        FAIL() << "a full pool takes nothing back";
    }
    catch (const std::logic_error& e)
    {
        EXPECT_STREQ(e.what(), "SAEA pool overflow");
    }
    EXPECT_EQ(pool.NumCached(), 2u);
    EXPECT_EQ(pool.Balance(), 0);

    auto item = pool.Rent();
    pool.Return(std::move(item));
    EXPECT_EQ(pool.Balance(), 0);
    pool.Dispose();
    EXPECT_EQ(pool.NumCached(), 0u);
}

TEST(SaeaPool, IsSafeForConcurrentRentAndReturn)
{
    SaeaPool pool(5, 40);
    std::vector<std::thread> threads;
    // Each thread holds one object at a time, so at most 8 are out and the limit of 39 is never
    // reached.
    for (int t = 0; t < 8; ++t)
    {
        threads.emplace_back(
            [&]
            {
                for (int i = 0; i < 2000; ++i)
                {
                    auto item = pool.Rent();
                    pool.Return(std::move(item));
                }
            });
    }
    for (auto& thread : threads)
    {
        thread.join();
    }
    EXPECT_EQ(pool.Balance(), 0);
    EXPECT_LE(pool.NumAllocated(), 39);
    // With everything returned, each allocated object must be back in the cache, so none was lost
    // or counted twice.
    EXPECT_EQ(pool.NumCached(), static_cast<std::uint32_t>(pool.NumAllocated()));
}

} // namespace
