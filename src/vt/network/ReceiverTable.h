#pragma once
// The hub's receivers by source address, looked up for every datagram received. The addresses
// are kept sorted in one small array and the receivers in a parallel one, so a lookup searches a
// contiguous block that stays in the cache and then touches the one entry it found; a node map
// walks nodes spread over the heap, each a miss at hundreds of devices. Not thread-safe: the hub
// guards it.
#include "vt/network/IUdpReceiver.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

namespace Vt::Network
{

class ReceiverTable
{
public:
    struct Entry
    {
        std::weak_ptr<IUdpReceiver> receiver;
        const IUdpReceiver* identity = nullptr;
    };

    // The entry of ipBe, or null.
    Entry* Find(std::uint32_t ipBe)
    {
        const std::size_t at = IndexOf(ipBe);
        return at < m_addresses.size() && m_addresses[at] == ipBe ? &m_entries[at] : nullptr;
    }

    // The entry of ipBe, made empty when there was none; the flag says whether it was made.
    std::pair<Entry*, bool> FindOrAdd(std::uint32_t ipBe)
    {
        const std::size_t at = IndexOf(ipBe);
        if (at < m_addresses.size() && m_addresses[at] == ipBe)
            return {&m_entries[at], false};
        const auto offset = static_cast<std::ptrdiff_t>(at);
        m_entries.insert(m_entries.begin() + offset, Entry{});
        m_addresses.insert(m_addresses.begin() + offset, ipBe);
        return {&m_entries[at], true};
    }

    void Erase(std::uint32_t ipBe)
    {
        const std::size_t at = IndexOf(ipBe);
        if (at == m_addresses.size() || m_addresses[at] != ipBe)
            return;
        const auto offset = static_cast<std::ptrdiff_t>(at);
        m_addresses.erase(m_addresses.begin() + offset);
        m_entries.erase(m_entries.begin() + offset);
    }

private:
    std::size_t IndexOf(std::uint32_t ipBe) const
    {
        return static_cast<std::size_t>(std::lower_bound(m_addresses.begin(), m_addresses.end(), ipBe) -
                                        m_addresses.begin());
    }

    std::vector<std::uint32_t> m_addresses;
    std::vector<Entry> m_entries;
};

} // namespace Vt::Network
