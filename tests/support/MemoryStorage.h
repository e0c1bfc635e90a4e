#pragma once
// A device's settings record in memory, standing in for its file.
#include "vt/common/models/IStorage.h"
#include "vt/lib/NativeBuffer.h"
#include "vt/lib/NativeReader.h"
#include "vt/lib/NativeWriter.h"

#include <algorithm>
#include <cstdint>
#include <exception>
#include <stdexcept>
#include <vector>

namespace TestSupport
{

// Keeps the record's bytes; restores like the local file does (a failed read gives false). A
// store may be held open, to see what waits on it.
class MemoryStorage final : public Vt::Common::Models::IStorage
{
public:
    Vt::Lib::Task<bool> StoreAsync(const Vt::Lib::IPersistent& persistent) override
    {
        ++stores;
        if (throwOnStore)
            throw std::runtime_error("disk gone");
        Vt::Lib::NativeBuffer buffer(4096);
        auto writer = buffer.GetWriter();
        persistent.StoreTo(writer);
        bytes.assign(buffer.Data().begin(), buffer.Data().end());
        if (holdStores)
        {
            held.emplace_back();
            return held.back().GetTask();
        }
        return Vt::Lib::Task<bool>::FromResult(!failStores);
    }
    // Ends the stores held so far (as failStores says), as a slow disk would.
    void ReleaseStores()
    {
        auto waiting = std::move(held);
        held.clear();
        for (auto& store : waiting)
            store.SetResult(!failStores);
    }
    Vt::Lib::Task<bool> RestoreAsync(Vt::Lib::IPersistent& persistent) override
    {
        Vt::Lib::NativeBuffer buffer(4096);
        std::copy(bytes.begin(), bytes.end(), buffer.Bytes().begin());
        buffer.Produce(static_cast<std::uint32_t>(bytes.size()));
        auto reader = buffer.GetReader();
        try
        {
            if (!bytes.empty())
                persistent.RestoreFrom(reader);
            return Vt::Lib::Task<bool>::FromResult(true);
        }
        catch (const std::exception&)
        {
            return Vt::Lib::Task<bool>::FromResult(false);
        }
    }

    // The record behind the framework's part (empty password, access wish, no favourites).
    std::vector<std::uint8_t> Tail() const
    {
        return std::vector<std::uint8_t>(bytes.begin() + cFrameworkPart, bytes.end());
    }
    void SetTail(const std::vector<std::uint8_t>& tail)
    {
        bytes = {0, 0, 0, 0, 1, 0, 0, 0, 0};
        bytes.insert(bytes.end(), tail.begin(), tail.end());
    }

    static constexpr std::ptrdiff_t cFrameworkPart = 9;
    std::vector<std::uint8_t> bytes;
    int stores = 0;
    bool failStores = false;
    bool throwOnStore = false;
    // Stores written but not ended until ReleaseStores.
    bool holdStores = false;
    std::vector<Vt::Lib::TaskCompletionSource<bool>> held;
};

} // namespace TestSupport
