#pragma once
// A storage that keeps nothing beyond the object itself: the stand-in for a settings or presets
// file that cannot be had, so the device opens with what it has in memory for this run.
#include "vt/common/models/IStorage.h"

#include <string>
#include <utility>

namespace ToberController::Models::Impl
{

class MemoryStorage final : public Vt::Common::Models::IStorage
{
public:
    // reason: why there is no file, as StoreFailure tells it.
    explicit MemoryStorage(std::string reason = "its file could not be opened") : m_reason(std::move(reason))
    {
    }

    // The object in memory is the record: storing it succeeds.
    Vt::Lib::Task<bool> StoreAsync(const Vt::Lib::IPersistent&) override
    {
        return Vt::Lib::Task<bool>::FromResult(true);
    }
    // Nothing was ever stored: the object keeps its values, as from an empty file.
    Vt::Lib::Task<bool> RestoreAsync(Vt::Lib::IPersistent&) override
    {
        return Vt::Lib::Task<bool>::FromResult(true);
    }
    // A store succeeds, but never reaches a file.
    std::string StoreFailure() const override { return m_reason; }

private:
    std::string m_reason;
};

} // namespace ToberController::Models::Impl
