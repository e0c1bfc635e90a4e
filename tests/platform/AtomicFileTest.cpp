// Temporary files of replaces that never reached their rename: removed at the next open,
// never while their writer lives.
#include "platform/AtomicFile.h"
#include "platform/FileError.h"
#include "platform/JsonSettingsFile.h"
#include "platform/KeyFile.h"
#include "support/KilledWriter.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <atomic>
#include <fstream>
#include <functional>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

namespace
{

namespace fs = std::filesystem;
using Platform::AtomicFile;

// A set of bare names, so directory order does not matter in comparisons.
std::set<std::string> Names(const fs::path& folder)
{
    std::set<std::string> names;
    for (const auto& entry : fs::directory_iterator(folder))
        names.insert(entry.path().filename().string());
    return names;
}

std::string ReadText(const fs::path& file)
{
    const auto bytes = AtomicFile::ReadAll(file);
    return {bytes.begin(), bytes.end()};
}

// Each case writes a file, kills a writer in the middle of replacing it, then opens it the way its
// owner would. The opening alone has to clear the leftover and must leave the old contents as they
// were.
TEST(AtomicFile, AWriterKilledBeforeItsRenameLeavesNothingOnceTheFileIsNextOpened)
{
    struct Case
    {
        const char* name;
        std::string contents;
        // The step expected to remove the leftover; it also checks that its reader copes with the
        // file.
        std::function<void(const fs::path&)> open;
    };
    // Exactly the size of a key, because a key file of another size is not accepted as one.
    const std::string key(sizeof(Platform::SecretKey), 'k');
    const std::vector<Case> cases = {
        {"settings.json", "{\"a\": {\"bool\": true}}\n",
         [](const fs::path& file)
         {
             Platform::JsonSettingsFile settings(file);
             EXPECT_TRUE(settings.Get("a").has_value());
         }},
        {"device-passwords.key", key,
         [](const fs::path& file)
         {
             Platform::SecretKey read{};
             EXPECT_EQ(Platform::KeyFile(file).Load(read), Platform::KeyLookup::Found);
         }},
        {"settings.json.damaged", "{\"a\": ",
         [](const fs::path& file)
         {
             // Opens settings.json, which does not exist in this case, and expects the leftover of
             // its damaged sibling to go as well. No value is found, and the damaged file itself
             // stays.
             Platform::JsonSettingsFile settings(file.parent_path() / "settings.json");
             EXPECT_FALSE(settings.Get("a").has_value());
         }},
        {"any.dat", "old", [](const fs::path& file) { AtomicFile::RemoveLeftovers(file); }},
    };
    // The filler differs from the contents of every case, so a replace that went through after all
    // would show in the final comparison.
    const std::vector<std::uint8_t> big(64 * 1024, 'n');
    for (const auto& c : cases)
    {
        Platform::TempDir dir;
        const fs::path file = dir / c.name;
        std::ofstream(file, std::ios::binary) << c.contents;
        ASSERT_TRUE(TestSupport::KillWriterMidReplace(file, big)) << c.name;
        // Two names are the file and its leftover. Without this check a case with nothing to clean
        // up would pass unnoticed.
        ASSERT_EQ(Names(dir.Path()).size(), 2u) << c.name << ": the killed writer left its temporary file";

        c.open(file);
        EXPECT_EQ(Names(dir.Path()), std::set<std::string>{c.name});
        EXPECT_EQ(ReadText(file), c.contents) << c.name;
    }
}

// A leftover is removed only if its name fits and nobody holds its lock. The test first holds the
// lock, then releases it, then clears the whole folder.
TEST(AtomicFile, ALiveWritersTemporaryFileAndOtherNamesStay)
{
    Platform::TempDir dir;
    const fs::path file = dir / "x.dat";
    // Only AbC123 and Zz9Zz9 have the right ending of six letters or digits: "short" has five and
    // "AbC12!" holds a punctuation mark. The Zz9Zz9 file belongs to y.dat, and the last name has
    // no temporary suffix at all.
    for (const char* name : {"x.dat", "x.dat.tmp.AbC123", "x.dat.tmp.short", "x.dat.tmp.AbC12!",
                             "y.dat.tmp.Zz9Zz9", "x.dat.unread"})
        std::ofstream(dir / name) << "bytes";
    // A flock lock belongs to this open file, so it also shuts out a second open of the same file
    // within this process. Closing the descriptor releases it.
    const int held = ::open((dir / "x.dat.tmp.AbC123").c_str(), O_RDONLY | O_CLOEXEC);
    ASSERT_GE(held, 0);
    ASSERT_EQ(::flock(held, LOCK_EX), 0);

    AtomicFile::RemoveLeftovers(file);
    EXPECT_EQ(Names(dir.Path()).size(), 6u) << "locked by its writer, or not a temporary file of x.dat";

    ::close(held);
    AtomicFile::RemoveLeftovers(file);
    EXPECT_EQ(Names(dir.Path()), (std::set<std::string>{"x.dat", "x.dat.tmp.short", "x.dat.tmp.AbC12!",
                                                        "y.dat.tmp.Zz9Zz9", "x.dat.unread"}));
    // Works for any base name: the leftover of y.dat goes although there is no y.dat, while the
    // two malformed endings still stay.
    AtomicFile::RemoveLeftoversIn(dir.Path());
    EXPECT_EQ(Names(dir.Path()),
              (std::set<std::string>{"x.dat", "x.dat.tmp.short", "x.dat.tmp.AbC12!", "x.dat.unread"}));

    AtomicFile::RemoveLeftovers(dir / "absent" / "x.dat"); // no folder: nothing to do
}

TEST(AtomicFile, AReplaceSucceedsWhileLeftoversAreRemovedBesideIt)
{
    // A remover that looks between the creation of a temporary file and its writer's lock
    // sees an unlocked file: the writer must not fail for it, nor leave the old bytes.
    Platform::TempDir dir;
    const fs::path file = dir / "x.dat";
    std::atomic<bool> writing{true};
    std::vector<std::thread> removers;
    // Four threads make it likely that one of them looks during the short gap before the lock is
    // taken.
    for (int i = 0; i < 4; ++i)
        removers.emplace_back(
            [&]
            {
                while (writing.load())
                    AtomicFile::RemoveLeftovers(file);
            });
    int failures = 0;
    std::string last;
    for (int i = 0; i < 150; ++i)
    {
        last = std::to_string(i);
        try
        {
            // The span points into the string, which stays unchanged until the call returns.
            AtomicFile::Replace(file, {reinterpret_cast<const std::uint8_t*>(last.data()), last.size()});
        }
        catch (const Platform::FileError&)
        {
            // Counted and not asserted: an early return would destroy threads that are still
            // joinable, which ends the whole process.
            ++failures;
        }
    }
    // Must be cleared before the joins, or the removers would loop for ever.
    writing = false;
    for (auto& remover : removers)
        remover.join();
    EXPECT_EQ(failures, 0);
    // The last round wrote "149"; older bytes would mean that a replace reported success without
    // taking effect.
    EXPECT_EQ(ReadText(file), last);
    EXPECT_EQ(Names(dir.Path()), std::set<std::string>{"x.dat"});
}

} // namespace

namespace
{

TEST(AtomicFile, AFileOverItsCapIsRefusedBeforeAnyBufferIsMade)
{
    Platform::TempDir temp;
    // Larger than 4 GiB, and sparse: reading it whole could not be done here.
    const auto huge = temp / "huge.presets";
    std::ofstream(huge).close();
    // Extends the empty file to 5 GiB and 3 bytes without writing any data. The default cap is
    // 268435456 bytes, or 256 MiB.
    fs::resize_file(huge, (5ull << 30) + 3);
    try
    {
        AtomicFile::ReadAll(huge);
        ADD_FAILURE() << "read";
    }
    catch (const Platform::FileError& error)
    {
        EXPECT_EQ(error.Code(), EFBIG);
        EXPECT_EQ(std::string(error.what()), "larger than 268435456 bytes");
    }

    const auto small = temp / "~DataVersion";
    std::ofstream(small) << "12345678901";
    // The file has 11 bytes: a cap of 10 refuses it and a cap of 11 accepts it, so the cap itself
    // is still allowed.
    EXPECT_THROW(AtomicFile::ReadAll(small, 10), Platform::FileError);
    EXPECT_EQ(AtomicFile::ReadAll(small, 11).size(), 11u);

    // A folder can be opened for reading on Linux, so it needs an error of its own and must not
    // come back as an empty file.
    fs::create_directory(temp / "folder");
    try
    {
        AtomicFile::ReadAll(temp / "folder");
        ADD_FAILURE() << "read";
    }
    catch (const Platform::FileError& error)
    {
        EXPECT_EQ(error.Code(), EISDIR);
    }
}

} // namespace
