/*
 * Moves one persistent object between memory and its file in stages. A store serialises on the
 * caller's thread, replaces the file on the worker and reports through UiContext; a restore reads
 * on the worker and parses in the handler it enqueues. The queued lambdas hold copies of the file,
 * the completion source and the failure text instead of the LocalFile, so a completion may still
 * run after the LocalFile is destroyed.
 */
#include "vt/common/models/impl/LocalFile.h"

#include "platform/AtomicFile.h"
#include "vt/common/UiContext.h"
#include "vt/lib/Logger.h"
#include "vt/lib/NativeBuffer.h"
#include "vt/lib/NativeReader.h"
#include "vt/lib/NativeWriter.h"
#include "vt/lib/RangeError.h"

#include <cstring>
#include <exception>
#include <string>
#include <utility>
#include <vector>

namespace Vt::Common::Models::Impl
{

using Vt::Lib::Logger;
using Vt::Lib::Task;
using Vt::Lib::TaskCompletionSource;

namespace
{

constexpr std::uint32_t cFirstCapacity = 64 * 1024;
constexpr std::uint32_t cMaxCapacity = 256 * 1024 * 1024;

// What StoreTo writes. The writer works in a buffer of fixed size: when the object does not fit,
// it writes again into one twice as large.
std::vector<std::uint8_t> Serialise(const Vt::Lib::IPersistent& persistent)
{
    // Doubles from 64 KiB to 256 MiB, 13 attempts at most. StoreTo may therefore run several times
    // for one store, and has to write the whole object afresh each time.
    for (std::uint32_t capacity = cFirstCapacity;; capacity *= 2)
    {
        Vt::Lib::NativeBuffer buffer(capacity);
        Vt::Lib::NativeWriter writer(buffer);
        try
        {
            persistent.StoreTo(writer);
            const auto data = buffer.Data();
            return {data.begin(), data.end()};
        }
        catch (const Vt::Lib::RangeError& error)
        {
            // Only an overrun of the write position means that the buffer was too small. Other
            // range errors would recur at any size, so they go to the caller, as does an overrun
            // at the largest capacity.
            if (error.ParamName() != "WritePosition" || capacity >= cMaxCapacity)
                throw;
        }
    }
}

void LogFailure(const char* what, const Platform::StorageFile& file, const std::string& reason)
{
    Logger::Log(std::string(what) + file.Name() + " (" + reason + ")");
}

} // namespace

LocalFile::LocalFile(std::optional<Platform::StorageFile> file)
    : m_file(std::move(file)), m_worker(std::make_unique<Platform::SerialWorker>())
{
}

// Members are destroyed in reverse order, so m_worker, declared last, goes first.
LocalFile::~LocalFile() = default;

Task<bool> LocalFile::StoreAsync(const Vt::Lib::IPersistent& persistent)
{
    if (!m_file)
    {
        *m_storeFailure = "it has no file";
        return Task<bool>::FromResult(false);
    }
    // The bytes are taken before anything is queued, so changes made to the object after this call
    // do not reach this store, and persistent need not outlive it.
    std::vector<std::uint8_t> bytes;
    try
    {
        bytes = Serialise(persistent);
    }
    catch (const std::exception& error)
    {
        LogFailure("Failed to write to ", *m_file, error.what());
        *m_storeFailure = error.what();
        return Task<bool>::FromResult(false);
    }
    TaskCompletionSource<bool> done;
    m_worker->Post(
        [file = *m_file, bytes = std::move(bytes), done, failure = m_storeFailure]() mutable
        {
            std::string reason;
            try
            {
                Platform::AtomicFile::Replace(file.Path(), bytes);
            }
            catch (const std::exception& error)
            {
                reason = error.what();
                // An empty reason stands for success in the completion below, so a failure without
                // a text needs one.
                if (reason.empty())
                    reason = "unknown error";
                LogFailure("Failed to write to ", file, reason);
            }
            // Without a dispatcher this runs on the worker itself.
            UiContext::Enqueue(
                [done, failure, reason = std::move(reason)]() mutable
                {
                    *failure = reason;
                    // Set after the failure text, so that code resumed by the task already finds
                    // this store's outcome in StoreFailure().
                    done.SetResult(reason.empty());
                });
        });
    return done.GetTask();
}

Task<bool> LocalFile::RestoreAsync(Vt::Lib::IPersistent& persistent)
{
    if (!m_file)
        return Task<bool>::FromResult(false);
    TaskCompletionSource<bool> done;
    // The object is captured by reference and first touched in the UI handler, after the read.
    m_worker->Post(
        [file = *m_file, &persistent, done]() mutable
        {
            std::vector<std::uint8_t> bytes;
            std::string readError;
            try
            {
                bytes = Platform::AtomicFile::ReadAll(file.Path());
            }
            catch (const std::exception& error)
            {
                readError = error.what();
            }
            UiContext::Enqueue(
                [file, &persistent, done, bytes = std::move(bytes), readError]() mutable
                {
                    if (!readError.empty())
                    {
                        LogFailure("Failed to read from ", file, readError);
                        done.SetResult(false);
                        return;
                    }
                    // An empty file is a new one: the object keeps its defaults.
                    if (bytes.empty())
                    {
                        done.SetResult(true);
                        return;
                    }
                    try
                    {
                        Vt::Lib::NativeBuffer buffer(static_cast<std::uint32_t>(bytes.size()));
                        std::memcpy(buffer.Bytes().data(), bytes.data(), bytes.size());
                        // The memcpy goes past the writer, so the write position has to be set by
                        // hand before the reader is made.
                        buffer.SetWritePosition(static_cast<std::uint32_t>(bytes.size()));
                        Vt::Lib::NativeReader reader(buffer);
                        persistent.RestoreFrom(reader);
                        done.SetResult(true);
                    }
                    catch (const std::exception& error)
                    {
                        LogFailure("Failed to read from ", file, error.what());
                        done.SetResult(false);
                    }
                });
        });
    return done.GetTask();
}

} // namespace Vt::Common::Models::Impl
