#pragma once
// One file of the local folder that stores and restores one persistent object: the bytes its
// StoreTo writes (little-endian, texts as UTF-8), nothing before or after them.
//
// StoreTo runs on the calling thread, the file is written on a worker (atomically: the old
// bytes stay until the new ones are complete), and the task completes on the UI thread. A
// restore reads the file on the worker and calls RestoreFrom on the UI thread. Operations on
// one LocalFile run in the order they were started, so a store followed by a restore reads
// what was stored. Failures are logged ("Failed to write to <file> (<reason>)", "Failed to
// read from <file> (<reason>)") and give false.
#include "platform/SerialWorker.h"
#include "platform/StorageFile.h"
#include "vt/common/models/IStorage.h"

#include <memory>
#include <optional>

namespace Vt::Common::Models::Impl
{

class LocalFile final : public IStorage
{
public:
    // Without a file every operation gives false at once (and logs nothing).
    explicit LocalFile(std::optional<Platform::StorageFile> file);
    LocalFile(const LocalFile&) = delete;
    LocalFile& operator=(const LocalFile&) = delete;
    // Waits until the pending file operations are done (their tasks still complete).
    ~LocalFile() override;

    const std::optional<Platform::StorageFile>& File() const { return m_file; }

    Vt::Lib::Task<bool> StoreAsync(const Vt::Lib::IPersistent& persistent) override;
    Vt::Lib::Task<bool> RestoreAsync(Vt::Lib::IPersistent& persistent) override;
    std::string StoreFailure() const override { return *m_storeFailure; }
    std::string Name() const override { return m_file ? m_file->Name() : std::string(); }

private:
    std::optional<Platform::StorageFile> m_file;
    // Set on the UI thread when a store completes; shared with the store's completion.
    std::shared_ptr<std::string> m_storeFailure = std::make_shared<std::string>();
    std::unique_ptr<Platform::SerialWorker> m_worker;
};

} // namespace Vt::Common::Models::Impl
