#include "vt/common/models/impl/LocalStorage.h"

#include "platform/AtomicFile.h"
#include "platform/FileError.h"
#include "vt/common/models/impl/SafeFileName.h"
#include "vt/lib/Logger.h"

#include <exception>
#include <filesystem>
#include <system_error>

namespace Vt::Common::Models::Impl
{

LocalStorage::LocalStorage(std::string appStamp, std::uint32_t storageVersion,
                           std::shared_ptr<Platform::ApplicationData> data)
    : m_appStamp(std::move(appStamp)), m_storageVersion(storageVersion), m_data(std::move(data))
{
}

Vt::Lib::Task<> LocalStorage::Initialise()
{
    try
    {
        // What a killed store left behind in an earlier run goes before anything opens.
        Platform::AtomicFile::RemoveLeftoversIn(m_data->LocalFolder());
        const std::uint32_t version = m_data->Version();
        if (version == m_storageVersion)
            return Vt::Lib::Task<>::Completed();
        m_data->ClearAll();
        // No migration of older data: it is gone, and the new version is stamped.
        m_data->SetVersion(m_storageVersion);
        if (version != 0)
        {
            Vt::Lib::Logger::Log("Local data of storage version " + std::to_string(version) +
                                 " removed; storage version is now " + std::to_string(m_storageVersion));
        }
        return Vt::Lib::Task<>::Completed();
    }
    catch (...)
    {
        return Vt::Lib::Task<>::FromException(std::current_exception());
    }
}

Vt::Lib::Task<Platform::StorageFile> LocalStorage::GetOrCreateFile(std::string_view name,
                                                                   std::string_view extension)
{
    using Result = Vt::Lib::Task<Platform::StorageFile>;
    try
    {
        const std::filesystem::path& folder = m_data->LocalFolder();
        std::error_code ec;
        std::filesystem::create_directories(folder, ec);
        if (ec)
            throw Platform::FileError(ec.message());
        Platform::StorageFile file(folder / SafeFileName::Make(name, extension));
        Platform::AtomicFile::RemoveLeftovers(file.Path());
        Platform::AtomicFile::CreateIfMissing(file.Path());
        return Result::FromResult(std::move(file));
    }
    catch (...)
    {
        return Result::FromException(std::current_exception());
    }
}

} // namespace Vt::Common::Models::Impl
