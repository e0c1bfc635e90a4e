/*
 * Hands out settings storages and preset collections over local files, and moves marked presets to
 * and from export files. GetProductPresets runs through FindOrCreate, which shares a live
 * collection or a creation under way, and CreateCollection, which opens the file and fills the
 * collection. ExportMarked builds the file in memory, adds a digest and writes it; ReadExport
 * checks the digest and then takes the fields in the same order. Import needs a collection of the
 * product that someone still holds. A storage or collection that cannot be had is logged and comes
 * back as null, while export and import failures travel in the task.
 */
#include "app/core/models/impl/PresetManager.h"

#include "app/core/models/PresetImportError.h"
#include "platform/AtomicFile.h"
#include "platform/FileError.h"
#include "platform/Md5.h"
#include "vt/common/Defs.h"
#include "vt/common/models/impl/LocalFile.h"
#include "vt/lib/Logger.h"
#include "vt/lib/NativeBuffer.h"
#include "vt/lib/NativeReader.h"
#include "vt/lib/NativeWriter.h"
#include "vt/lib/RangeError.h"
#include "vt/lib/TextCompare.h"

#include <cstring>
#include <filesystem>
#include <functional>

namespace ToberController::Models::Impl
{

using Vt::Common::Models::IStorage;
using Vt::Common::Models::Impl::LocalFile;
using Vt::Device::Models::IPreset;
using Vt::Device::Models::IPresetCollection;
using Vt::Device::Models::IPresetFactory;
using Vt::Lib::Logger;
using Vt::Lib::Task;

namespace
{

constexpr std::size_t cDigestSize = Platform::Md5::Digest().size();

// What write puts into a writer; the buffer doubles until it fits.
std::vector<std::uint8_t> WriteAll(const std::function<void(const Vt::Lib::NativeWriter&)>& write)
{
    // Each round starts with a new buffer and calls write from the beginning, so write must give
    // the same bytes when repeated. A text of 100000 bytes fails at 65536 and fits at 131072.
    for (std::uint32_t capacity = 64 * 1024;; capacity *= 2)
    {
        Vt::Lib::NativeBuffer buffer(capacity);
        try
        {
            write(buffer.GetWriter());
            const auto data = buffer.Data();
            return {data.begin(), data.end()};
        }
        catch (const Vt::Lib::RangeError& error)
        {
            // Only a write past the end of the buffer is worth another round; other range errors
            // go to the caller. Stopping at 1 GiB also keeps the doubling from wrapping to 0.
            if (error.ParamName() != "WritePosition" || capacity >= (1u << 30))
                throw;
        }
    }
}

std::span<const std::uint8_t> AsBytes(std::string_view text)
{
    return {reinterpret_cast<const std::uint8_t*>(text.data()), text.size()};
}

void WriteText(const Vt::Lib::NativeWriter& writer, std::string_view text)
{
    // The length counts bytes, not characters: "é" in UTF-8 is stored as 2 and then its two bytes.
    writer.Write(static_cast<std::uint32_t>(text.size()));
    writer.Write(AsBytes(text));
}

// Reads of the export file; a shortage is a format error.
struct ExportReader
{
    // Refers to the caller's reader, so records read from it directly go on where these fields
    // end.
    Vt::Lib::NativeReader& reader;

    std::uint32_t U32() const
    {
        bool ok = false;
        const auto value = reader.ConsumeAs<std::uint32_t>(ok);
        if (!ok)
            throw PresetImportError(PresetImportError::cFormatError);
        return value;
    }

    std::string Text() const
    {
        // The length comes from the file; one that is larger than what is left makes Consume
        // report a shortage.
        const std::uint32_t length = U32();
        bool ok = false;
        const auto bytes = reader.Consume(length, ok);
        if (!ok)
            throw PresetImportError(PresetImportError::cFormatError);
        return {bytes.begin(), bytes.end()};
    }
};

// Copies a presets file aside that was not read whole, so the store that follows does not lose
// what could not be read.
void KeepUnreadCopy(const Platform::StorageFile& file)
{
    // A failure here is only logged: the collection opens even when no copy could be made.
    try
    {
        // An empty file has nothing to keep, and one whose size cannot be told is left alone.
        std::error_code ec;
        if (std::filesystem::file_size(file.Path(), ec) == 0 || ec)
            return;
        // "X.presets" is kept as "X.presets.unread"; a copy kept earlier under that name is
        // replaced.
        const std::filesystem::path copy =
            file.Path().string() + std::string(PresetManager::cUnreadCopySuffix);
        Platform::AtomicFile::Replace(copy, Platform::AtomicFile::ReadAll(file.Path()));
        Logger::Log("Kept the presets that could not be read from " + file.Name() + " in " +
                    copy.filename().string());
    }
    catch (const std::exception& error)
    {
        Logger::Log("Failed to keep a copy of " + file.Name() + " (" + error.what() + ")");
    }
}

// Takes one UTF-8 code point at pos, which must lie inside the text, and moves pos past it.
// Malformed input gives 0x110000 plus the byte, which is above the last code point 0x10FFFF and so
// never equals a real character.
char32_t NextCodePoint(std::string_view text, std::size_t& pos)
{
    const auto lead = static_cast<unsigned char>(text[pos]);
    const std::size_t length = lead < 0x80             ? 1
                               : (lead & 0xE0) == 0xC0 ? 2
                               : (lead & 0xF0) == 0xE0 ? 3
                               : (lead & 0xF8) == 0xF0 ? 4
                                                       : 0;
    // Plain ASCII, a byte that cannot lead a sequence and a sequence cut off by the end of the
    // text all take one byte here.
    if (length <= 1 || pos + length > text.size())
    {
        ++pos;
        return length == 1 ? lead : 0x110000u + lead; // a stray byte stands for itself
    }
    // The mask leaves the payload bits of the lead byte. For C3 A9 the length is 2 and the mask
    // 0x1F: C3 gives 3, and 3 * 64 + 0x29 is 0xE9.
    char32_t cp = lead & (0x7F >> length);
    for (std::size_t i = 1; i < length; ++i)
    {
        const auto next = static_cast<unsigned char>(text[pos + i]);
        if ((next & 0xC0) != 0x80)
        {
            // Only the lead byte is given up; the byte that broke the sequence is read anew on the
            // next call.
            ++pos;
            return 0x110000u + lead;
        }
        cp = (cp << 6) | (next & 0x3F);
    }
    pos += length;
    return cp;
}

} // namespace

PresetManager::PresetManager(std::shared_ptr<Vt::Common::Models::ILocalStorage> localStorage)
    : m_localStorage(std::move(localStorage))
{
    if (!m_localStorage)
        throw std::invalid_argument("localStorage");
}

bool PresetManager::EqualIgnoringCase(std::string_view a, std::string_view b)
{
    // The two positions move separately, since texts equal but for case can differ in byte length:
    // the Kelvin sign takes three bytes, the letter k one.
    std::size_t i = 0, j = 0;
    while (i < a.size() && j < b.size())
    {
        if (Vt::Lib::FoldCase(NextCodePoint(a, i)) != Vt::Lib::FoldCase(NextCodePoint(b, j)))
            return false;
    }
    // Both texts must be used up, otherwise a mere prefix would count as equal.
    return i == a.size() && j == b.size();
}

Task<std::shared_ptr<IStorage>> PresetManager::GetSettingsStorage(const std::string& deviceId)
{
    std::string reason;
    try
    {
        auto file = co_await m_localStorage->GetOrCreateFile(deviceId, cSettingsExtension);
        co_return std::make_shared<LocalFile>(std::move(file));
    }
    catch (const std::exception& error)
    {
        reason = error.what();
    }
    Logger::Log("Failed to create settings storage for Id " + deviceId + " (" + reason + ")");
    co_return nullptr;
}

Task<std::shared_ptr<IPresetCollection>>
PresetManager::GetProductPresets(std::shared_ptr<IPresetFactory> factory)
{
    if (!factory)
        throw std::invalid_argument("factory");
    // The table and the storage are passed as shared pointers to a static coroutine, so a creation
    // under way does not depend on this manager staying alive.
    return FindOrCreate(m_presetCollections, m_localStorage, std::move(factory));
}

Task<std::shared_ptr<IPresetCollection>>
PresetManager::FindOrCreate(std::shared_ptr<Table> table,
                            std::shared_ptr<Vt::Common::Models::ILocalStorage> localStorage,
                            std::shared_ptr<IPresetFactory> factory)
{
    const std::string name = factory->ProductName();
    Entry& entry = (*table)[name]; // entries are never erased, so the reference stays good
    // The table holds collections weakly: this finds one only while some caller still keeps it.
    if (auto held = entry.collection.lock())
        co_return held;
    if (!entry.pending)
        entry.pending = CreateCollection(std::move(localStorage), std::move(factory));
    // A copy of the task is awaited because another waiter may reset the entry's own while this
    // one is suspended.
    const auto pending = *entry.pending;
    auto created = co_await pending;
    // The first waiter to get here moves the result into the entry; one that finds pending already
    // empty leaves the entry alone. After a failure the result is null, so the next request tries
    // the file again.
    if (entry.pending && entry.pending->IsCompleted())
    {
        entry.pending.reset();
        entry.collection = created;
    }
    co_return created;
}

Task<std::shared_ptr<PresetCollection>>
PresetManager::CreateCollection(std::shared_ptr<Vt::Common::Models::ILocalStorage> localStorage,
                                std::shared_ptr<IPresetFactory> factory)
{
    // Taken before the factory is moved into the collection, as the log line at the end still
    // needs it.
    const std::string name = factory->ProductName();
    std::string reason;
    try
    {
        auto file = co_await localStorage->GetOrCreateFile(name, cPresetsExtension);
        auto storage = std::make_shared<LocalFile>(file);
        auto collection = std::make_shared<PresetCollection>(storage, std::move(factory));
        // A failed reading does not refuse the collection: it is returned with what was read and
        // marked as not read whole. The copy has to be made before the return, because from then
        // on a caller can store over the file.
        const bool read = co_await storage->RestoreAsync(*collection);
        if (!read)
            collection->SetReadFailed();
        if (!read || collection->LeftRecordsUnread())
            KeepUnreadCopy(file);
        co_return collection;
    }
    catch (const std::exception& error)
    {
        reason = error.what();
    }
    Logger::Log("Failed to create presets for " + name + " (" + reason + ")");
    co_return nullptr;
}

Task<> PresetManager::ExportMarked(std::shared_ptr<IPresetCollection> collection, Platform::StorageFile file)
{
    // Everything runs before the method returns, and each exception, the one for a missing
    // collection included, is put into the task.
    try
    {
        if (!collection)
            throw std::invalid_argument("collection");
        const auto& factory = *collection->PresetFactory();
        std::vector<std::shared_ptr<IPreset>> marked;
        for (const auto& preset : collection->Presets().Items())
        {
            if (preset->IsMarked())
                marked.push_back(preset);
        }
        // The order of the fields must match ReadExport. The list of marked presets is made
        // beforehand, so a repeated round writes the same records.
        auto bytes = WriteAll(
            [&](const Vt::Lib::NativeWriter& writer)
            {
                writer.Write(m_localStorage->StorageVersion());
                WriteText(writer, m_localStorage->AppStamp());
                WriteText(writer, factory.ProductName());
                writer.Write(factory.Version());
                writer.Write(static_cast<std::uint32_t>(marked.size()));
                auto records = writer; // StoreTo takes a writer of its own; copies share the buffer
                for (const auto& preset : marked)
                    preset->StoreTo(records);
            });
        // The digest covers all bytes before it and is not counted in itself. The file is touched
        // only after this, so a preset that fails to store leaves an existing file as it was.
        const auto digest = Platform::Md5::Compute(bytes);
        bytes.insert(bytes.end(), digest.begin(), digest.end());
        Platform::AtomicFile::Replace(file.Path(), bytes);
        return Task<>::Completed();
    }
    catch (...)
    {
        return Task<>::FromException(std::current_exception());
    }
}

Task<> PresetManager::Import(std::vector<std::shared_ptr<IPreset>>& presets, Platform::StorageFile file,
                             std::shared_ptr<IPresetFactory> factory)
{
    if (!factory)
        return Task<>::FromException(std::make_exception_ptr(std::invalid_argument("factory")));
    // Only looks the collection up and never creates one.
    const auto it = m_presetCollections->find(factory->ProductName());
    const auto collection = it == m_presetCollections->end() ? nullptr : it->second.collection.lock();
    if (!collection)
        return Task<>::Completed(); // nothing to compare names with: nothing is read
    // Success appends to the caller's list; failure empties it, including what it held before. An
    // import error keeps its kind, so a wrong product can be told from a bad format, while other
    // exceptions, such as one from a preset's RestoreFrom, become a format error.
    try
    {
        ReadExport(presets, file, *factory, *collection);
        return Task<>::Completed();
    }
    catch (const PresetImportError&)
    {
        presets.clear();
        return Task<>::FromException(std::current_exception());
    }
    catch (const std::exception&)
    {
        presets.clear();
        return Task<>::FromException(
            std::make_exception_ptr(PresetImportError(PresetImportError::cFormatError)));
    }
}

void PresetManager::ReadExport(std::vector<std::shared_ptr<IPreset>>& presets,
                               const Platform::StorageFile& file, const IPresetFactory& factory,
                               const PresetCollection& collection) const
{
    std::vector<std::uint8_t> bytes;
    {
        // The size is asked first so that a file over 32 MiB is never loaded.
        std::error_code ec;
        const auto size = std::filesystem::file_size(file.Path(), ec);
        if (ec)
            throw PresetImportError(PresetImportError::cFileError);
        if (size > cMaxImportFileSize)
            throw PresetImportError(PresetImportError::cFormatError);
        try
        {
            bytes = Platform::AtomicFile::ReadAll(file.Path());
        }
        catch (const std::exception&)
        {
            throw PresetImportError(PresetImportError::cFileError);
        }
    }
    // Checked again on the bytes in hand, as the file may have changed since its size was asked.
    // At least 17 bytes are needed: a body of one and the digest of 16. This also keeps the
    // subtraction below from wrapping.
    if (bytes.size() <= cDigestSize || bytes.size() > cMaxImportFileSize)
        throw PresetImportError(PresetImportError::cFormatError);
    // The digest is checked before anything of the file is looked at: a damaged file is a
    // format error whichever byte was hit.
    const std::size_t bodySize = bytes.size() - cDigestSize;
    const auto digest = Platform::Md5::Compute(std::span(bytes).first(bodySize));
    if (!Platform::Md5::ConstantTimeEquals(std::span(bytes).subspan(bodySize), digest))
        throw PresetImportError(PresetImportError::cFormatError);

    // The size limit makes the casts to 32 bits lossless. The bytes are copied in without a
    // writer, so the write position is set by hand.
    Vt::Lib::NativeBuffer buffer(static_cast<std::uint32_t>(bodySize));
    std::memcpy(buffer.Bytes().data(), bytes.data(), bodySize);
    buffer.SetWritePosition(static_cast<std::uint32_t>(bodySize));
    Vt::Lib::NativeReader reader(buffer);
    const ExportReader in{reader};

    // Another storage version is no error here; it only decides below how the records are read.
    const std::uint32_t storageVersion = in.U32();
    if (in.Text() != m_localStorage->AppStamp())
        throw PresetImportError(PresetImportError::cFormatError);
    if (!EqualIgnoringCase(in.Text(), factory.ProductName()))
        throw PresetImportError(PresetImportError::cWrongProduct);
    const std::uint32_t presetVersion = in.U32();
    const std::uint32_t count = in.U32();
    // A presets file over the limit is cut, but an export over it is refused as a whole.
    if (count == 0 || count > Vt::Common::Defs::MaxProductPresets)
        throw PresetImportError(PresetImportError::cFormatError);

    // Both versions must match for a direct read; if either differs, each record goes through
    // ConvertFrom.
    const bool current =
        storageVersion == m_localStorage->StorageVersion() && presetVersion == factory.Version();
    // Collected apart, so the caller's list gets nothing unless the records and the end check have
    // passed.
    std::vector<std::shared_ptr<IPreset>> read;
    for (std::uint32_t i = 0; i < count; ++i)
    {
        // A record that ConvertFrom refuses is left out and the loop goes on from where the reader
        // then stands. The result can therefore be shorter than count, or even empty.
        auto preset = factory.CreateEmpty();
        if (current)
            preset->RestoreFrom(reader);
        else if (!preset->ConvertFrom(storageVersion, presetVersion, reader))
            continue;
        // After an import the mark means that the collection already has a preset of this name; a
        // mark from the record itself is overwritten.
        preset->SetMarked(collection.Get(preset->Name()) != nullptr);
        read.push_back(std::move(preset));
    }

    // The records end where the digest begins.
    if (reader.UnconsumedSize() != 0)
        throw PresetImportError(PresetImportError::cFormatError);
    presets.insert(presets.end(), read.begin(), read.end());
}

} // namespace ToberController::Models::Impl
