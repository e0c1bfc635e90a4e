/*
 * Lends out socket operations by moving their ownership between a vector and the callers. The
 * mutex guards the vector, while the atomic counters decide on creation and track the objects out
 * on loan.
 */
#include "vt/network/SaeaPool.h"

#include <chrono>
#include <stdexcept>

namespace Vt::Network
{

SaeaPool::SaeaPool(std::uint32_t minItems, std::uint32_t maxItems)
    : m_maxItems(maxItems), m_numAllocated(static_cast<std::int32_t>(minItems))
{
    m_pool.reserve(maxItems);
    for (std::uint32_t i = 0; i < minItems; ++i)
    {
        m_pool.push_back(std::make_unique<SocketOperation>());
    }
}

SaeaPool::~SaeaPool()
{
    Dispose();
}

// The caller must hold m_mutex. An empty pool leaves item untouched.
bool SaeaPool::TryTake(std::unique_ptr<SocketOperation>& item)
{
    if (m_pool.empty())
    {
        return false;
    }
    item = std::move(m_pool.back());
    m_pool.pop_back();
    return true;
}

std::unique_ptr<SocketOperation> SaeaPool::Rent()
{
    std::unique_ptr<SocketOperation> item;
    {
        std::lock_guard lock(m_mutex);
        TryTake(item);
    }
    if (!item)
    {
        // Counting before testing claims the place, so two threads cannot both create the last
        // object. With a maximum of 4 and 2 allocated, the next creation makes 3; another would
        // reach 4 and is taken back.
        if (static_cast<std::uint32_t>(++m_numAllocated) < m_maxItems)
        {
            item = std::make_unique<SocketOperation>();
        }
        else
        {
            --m_numAllocated;
            std::unique_lock lock(m_mutex);
            // The predicate itself takes the object under the lock, and runs before the first
            // wait, so a return since the first try is not missed.
            m_returned.wait_for(lock, std::chrono::milliseconds(cTimeoutMs), [&] { return TryTake(item); });
            if (!item)
            {
                throw std::runtime_error("SAEA pool exhausted");
            }
        }
    }
    ++m_balance;
    return item;
}

void SaeaPool::Return(std::unique_ptr<SocketOperation> item)
{
    {
        std::lock_guard lock(m_mutex);
        if (m_pool.size() >= m_maxItems)
        {
            throw std::logic_error("SAEA pool overflow");
        }
        m_pool.push_back(std::move(item));
    }
    --m_balance;
    m_returned.notify_one();
}

std::uint32_t SaeaPool::NumCached() const
{
    std::lock_guard lock(m_mutex);
    return static_cast<std::uint32_t>(m_pool.size());
}

void SaeaPool::Dispose()
{
    std::lock_guard lock(m_mutex);
    m_pool.clear();
}

} // namespace Vt::Network
