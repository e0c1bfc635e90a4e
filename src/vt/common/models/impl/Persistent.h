#pragma once
// The base of objects that persist themselves through a storage (in the application a
// LocalFile): the derived class writes and reads its fields, this class hands it to the storage.
#include "vt/common/models/IStorage.h"
#include "vt/lib/ChangeTracker.h"
#include "vt/lib/IPersistent.h"

#include <string>

#include <memory>
#include <utility>

namespace Vt::Common::Models::Impl
{

class Persistent : public Vt::Lib::ChangeTracker, public Vt::Lib::IPersistent
{
public:
    // Without a storage both complete at once with false and do nothing. After a restore that
    // succeeded, Restored runs before the task completes.
    Vt::Lib::Task<bool> RestoreAsync()
    {
        if (!m_storage)
            co_return false;
        const bool ok = co_await m_storage->RestoreAsync(*this);
        if (ok)
            Restored();
        co_return ok;
    }
    Vt::Lib::Task<bool> StoreAsync()
    {
        if (!m_storage)
            return Vt::Lib::Task<bool>::FromResult(false);
        PrepareStore();
        return m_storage->StoreAsync(*this);
    }

protected:
    explicit Persistent(std::shared_ptr<IStorage> storage) : m_storage(std::move(storage)) {}

    // The name of what the object is read from, for a log line ("dev-1.settings"), or what.
    std::string StorageName(const char* what) const
    {
        const std::string name = m_storage ? m_storage->Name() : std::string();
        return name.empty() ? std::string(what) : name;
    }

    // A derived class that must store again what it read (in a newer form) does it here, once
    // every field is read.
    virtual void Restored() {}
    // Runs on the caller's thread before every store, so a derived class can bring a field up to
    // date (StoreTo itself is const and may run elsewhere).
    virtual void PrepareStore() {}

private:
    std::shared_ptr<IStorage> m_storage;
};

} // namespace Vt::Common::Models::Impl
