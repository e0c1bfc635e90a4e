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

using Vt::Lib::Logger;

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
        using State = Platform::ApplicationData::Stamp::State;
        const auto stamp = m_data->ReadStamp();
        if (stamp.state == State::Read && stamp.version == m_storageVersion)
            return Vt::Lib::Task<>::Completed();
        const std::string now = std::to_string(m_storageVersion);
        if (stamp.state == State::Read)
        {
            // No migration of older data: it is gone, and the new version is stamped.
            const std::string old = std::to_string(stamp.version);
            try
            {
                m_data->ClearAll();
            }
            catch (const Platform::FileError& error)
            {
                // Left unstamped, so the next start tries again; what is left is read with care.
                Logger::Log("Failed to remove the local data of storage version " + old + " (" +
                            error.what() + "); storage version " + now + " starts over it");
                return Vt::Lib::Task<>::Completed();
            }
            Logger::Log("Local data of storage version " + old + " removed; storage version is now " + now);
        }
        else if (m_data->HoldsData())
        {
            // Without a readable stamp the data's version is not known, and every stored file
            // checks what it reads: the data stays.
            const std::string what =
                stamp.state == State::Missing ? std::string("missing") : "unreadable (" + stamp.reason + ")";
            Logger::Log("The storage stamp " + std::string(Platform::ApplicationData::cVersionFileName) +
                        " is " + what + "; the local data is kept as storage version " + now);
        }
        Stamp();
        return Vt::Lib::Task<>::Completed();
    }
    catch (...)
    {
        return Vt::Lib::Task<>::FromException(std::current_exception());
    }
}

void LocalStorage::Stamp()
{
    try
    {
        m_data->SetVersion(m_storageVersion);
    }
    catch (const Platform::FileError& error)
    {
        Logger::Log("Failed to write to " + std::string(Platform::ApplicationData::cVersionFileName) + " (" +
                    error.what() + ")");
    }
}

Vt::Lib::Task<Platform::StorageFile> LocalStorage::GetOrCreateFile(std::string_view name,
                                                                   std::string_view extension)
{
    using Result = Vt::Lib::Task<Platform::StorageFile>;
    try
    {
        const std::filesystem::path& folder = m_data->LocalFolder();
        Platform::StorageFile file(folder / SafeFileName::Make(name, extension));
        // The fault names the file, so whoever shows it says which one.
        try
        {
            std::error_code ec;
            std::filesystem::create_directories(folder, ec);
            if (ec)
                throw Platform::FileError(ec.message(), ec.value());
            Platform::AtomicFile::RemoveLeftovers(file.Path());
            Platform::AtomicFile::CreateIfMissing(file.Path());
        }
        catch (const Platform::FileError& error)
        {
            throw Platform::FileError(file.Name() + ": " + error.what(), error.Code());
        }
        return Result::FromResult(std::move(file));
    }
    catch (...)
    {
        return Result::FromException(std::current_exception());
    }
}

} // namespace Vt::Common::Models::Impl
