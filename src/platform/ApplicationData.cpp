/*
 * Stamps, inspects and empties the one folder that holds the application's data. The constructor
 * refuses a path that is not the application's own, and ClearAll checks it again before removing
 * anything. SetVersion writes the version as a small text file; ReadStamp parses it, and Version
 * reduces the outcome to a number. HoldsData leans towards caution and answers true when it cannot
 * look.
 */
#include "platform/ApplicationData.h"

#include "platform/AppFolders.h"

#include "platform/AtomicFile.h"
#include "platform/FileError.h"

#include <cerrno>
#include <charconv>
#include <cstdlib>
#include <stdexcept>
#include <string>
#include <system_error>
#include <vector>

namespace Platform
{

namespace fs = std::filesystem;

namespace
{

// Refuses to work on anything but the application's own folder: an empty or relative path, or
// one named otherwise, could make the wipe remove the user's files.
void CheckOwnFolder(const fs::path& folder)
{
    if (folder.empty() || !folder.is_absolute() || folder.filename() != ApplicationData::cFolderName)
        throw std::logic_error("Refused the application data folder \"" + folder.string() + "\"");
}

// The stamp is a short decimal number; anything longer is not one.
constexpr std::size_t cMaxStampBytes = 64;

// The start of a damaged stamp, as a log line can show it.
std::string Printable(const char* first, const char* last)
{
    std::string text;
    // A byte outside printable ASCII, a quote or a backslash becomes four characters, such as \x0A
    // for a newline. The length is tested before each byte, so the text can reach 19 characters.
    for (const char* c = first; c != last && text.size() < 16; ++c)
    {
        const auto byte = static_cast<unsigned char>(*c);
        if (byte >= 0x20 && byte < 0x7F && byte != '"' && byte != '\\')
        {
            text += *c;
        }
        else
        {
            static constexpr char cHex[] = "0123456789ABCDEF";
            text += "\\x";
            text += cHex[byte >> 4];
            text += cHex[byte & 0xF];
        }
    }
    return text;
}

} // namespace

fs::path ApplicationData::DefaultLocalFolder()
{
    return AppFolders::Data();
}

ApplicationData::ApplicationData(fs::path localFolder, std::shared_ptr<LocalSettings> settings)
    : m_localFolder(std::move(localFolder)), m_settings(std::move(settings))
{
    // A trailing separator would leave an empty last part.
    if (!m_localFolder.has_filename())
        m_localFolder = m_localFolder.parent_path();
    CheckOwnFolder(m_localFolder);
}

ApplicationData::Stamp ApplicationData::ReadStamp() const
{
    Stamp stamp;
    std::vector<std::uint8_t> bytes;
    try
    {
        bytes = AtomicFile::ReadAll(m_localFolder / cVersionFileName, cMaxStampBytes);
    }
    catch (const FileError& error)
    {
        // A missing folder gives ENOENT too and so counts as no stamp. Other errors, such as a
        // file over 64 bytes, make the stamp unreadable.
        if (error.Code() == ENOENT)
            return stamp;
        stamp.state = Stamp::State::Unreadable;
        stamp.reason = error.what();
        return stamp;
    }
    const char* first = reinterpret_cast<const char*>(bytes.data());
    const char* last = first + bytes.size();
    // SetVersion ends the number with a newline, which from_chars would leave unread.
    while (last > first && (last[-1] == '\n' || last[-1] == ' '))
        --last;
    // The whole text has to be the number: "12x" stops before the end, "-1" has a sign that an
    // unsigned type does not take, and "4294967296" is one above the range.
    const auto result = std::from_chars(first, last, stamp.version);
    if (first == last || result.ec != std::errc{} || result.ptr != last)
    {
        stamp.state = Stamp::State::Unreadable;
        stamp.reason = first == last ? std::string("empty") : "holds \"" + Printable(first, last) + "\"";
        // For "12x" from_chars has already stored 12 here.
        stamp.version = 0;
        return stamp;
    }
    stamp.state = Stamp::State::Read;
    return stamp;
}

std::uint32_t ApplicationData::Version() const
{
    const Stamp stamp = ReadStamp();
    return stamp.state == Stamp::State::Read ? stamp.version : 0;
}

bool ApplicationData::HoldsData() const
{
    std::error_code ec;
    // symlink_status does not follow links, so a link in place of the folder is not a directory
    // here and counts as data.
    const fs::file_status status = fs::symlink_status(m_localFolder, ec);
    if (status.type() == fs::file_type::not_found)
        return false;
    if (!fs::is_directory(status))
        return true;
    fs::directory_iterator entry(m_localFolder, ec);
    for (const fs::directory_iterator end; !ec && entry != end; entry.increment(ec))
    {
        if (entry->path().filename() != cVersionFileName)
            return true;
    }
    // An error in opening or stepping through the folder ends the loop with ec set, which gives
    // true.
    return static_cast<bool>(ec);
}

void ApplicationData::SetVersion(std::uint32_t version)
{
    std::error_code ec;
    fs::create_directories(m_localFolder, ec);
    if (ec)
        throw FileError(ec.message());
    const std::string text = std::to_string(version) + "\n";
    AtomicFile::Replace(m_localFolder / cVersionFileName,
                        {reinterpret_cast<const std::uint8_t*>(text.data()), text.size()});
}

void ApplicationData::ClearAll()
{
    CheckOwnFolder(m_localFolder);
    std::error_code ec;
    const fs::file_status status = fs::symlink_status(m_localFolder, ec);
    // Tested before the settings are cleared, so a refused link leaves both settings and files as
    // they were.
    if (fs::is_symlink(status))
        throw std::logic_error("Refused the application data folder \"" + m_localFolder.string() +
                               "\": it is a symbolic link");
    if (m_settings)
        m_settings->Clear();
    if (!fs::exists(status))
        return;
    if (!fs::is_directory(status))
        throw std::logic_error("Refused the application data folder \"" + m_localFolder.string() +
                               "\": it is not a folder");
    // The paths are gathered first, since it is unspecified what an iterator finds while entries
    // are being removed. A failed listing also throws before any entry is gone. The stamp is among
    // the entries, so Version gives 0 after a full clear.
    std::vector<fs::path> entries;
    for (fs::directory_iterator entry(m_localFolder, ec), end; !ec && entry != end; entry.increment(ec))
        entries.push_back(entry->path());
    if (ec)
        throw FileError(ec.message());
    for (const fs::path& entry : entries)
    {
        // remove_all removes a symbolic link itself and does not descend through it.
        fs::remove_all(entry, ec);
        // Stops at the first failure; entries removed before it stay removed.
        if (ec)
            throw FileError(ec.message());
    }
}

} // namespace Platform
