#pragma once
// The versioned application storage over the platform's application data: at start-up a data
// version other than the storage version wipes all application data (every file of the local
// folder and every setting), then the storage version is stamped. A stamp that is missing or
// cannot be read names no version: the data is kept (one log line when there is any) and
// stamped. A stored file never stops the start: a stamp or wipe that fails is logged.
#include "platform/ApplicationData.h"
#include "vt/common/models/ILocalStorage.h"

#include <memory>

namespace Vt::Common::Models::Impl
{

class LocalStorage final : public ILocalStorage
{
public:
    // The application passes Defs::LocalStorageStamp and Defs::LocalStorageVersion.
    LocalStorage(std::string appStamp, std::uint32_t storageVersion,
                 std::shared_ptr<Platform::ApplicationData> data);

    std::uint32_t StorageVersion() const override { return m_storageVersion; }
    const std::string& AppStamp() const override { return m_appStamp; }

    // Called once at start-up, before any file is opened. Only a refused data folder (not the
    // application's own, or a symbolic link) faults the task.
    Vt::Lib::Task<> Initialise();

    Vt::Lib::Task<Platform::StorageFile> GetOrCreateFile(std::string_view name,
                                                         std::string_view extension) override;

private:
    void Stamp();

    std::string m_appStamp;
    std::uint32_t m_storageVersion;
    std::shared_ptr<Platform::ApplicationData> m_data;
};

} // namespace Vt::Common::Models::Impl
