#pragma once
// The process-wide pool of socket operation objects, shared by every socket. It starts with
// minItems objects and creates more while fewer than maxItems exist (so at most maxItems - 1
// are ever created); a rent that finds none and may create none waits up to cTimeoutMs for a
// returned one and then fails with "SAEA pool exhausted". Safe for any thread.
#include "vt/network/SocketOperation.h"

#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <memory>
#include <mutex>
#include <vector>

namespace Vt::Network
{

class SaeaPool
{
public:
    static constexpr std::uint32_t cTimeoutMs = 1000;

    SaeaPool(std::uint32_t minItems, std::uint32_t maxItems);
    ~SaeaPool();
    SaeaPool(const SaeaPool&) = delete;
    SaeaPool& operator=(const SaeaPool&) = delete;

    // Raises std::runtime_error("SAEA pool exhausted") after the wait.
    std::unique_ptr<SocketOperation> Rent();
    // Raises std::logic_error("SAEA pool overflow") when the pool is already full (the object
    // is then discarded).
    void Return(std::unique_ptr<SocketOperation> item);

    std::uint32_t NumCached() const;
    std::int32_t NumAllocated() const { return m_numAllocated.load(); }
    std::int32_t Balance() const { return m_balance.load(); }

    // Discards every object now in the pool; rented ones are not waited for.
    void Dispose();

private:
    bool TryTake(std::unique_ptr<SocketOperation>& item);

    mutable std::mutex m_mutex;
    std::condition_variable m_returned;
    std::vector<std::unique_ptr<SocketOperation>> m_pool;
    std::uint32_t m_maxItems;
    std::atomic<std::int32_t> m_numAllocated;
    std::atomic<std::int32_t> m_balance{0};
};

} // namespace Vt::Network
