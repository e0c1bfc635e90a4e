/*
 * Exercises the data folder, atomic file replacement and the job worker against real files, each
 * file test in a temporary directory of its own. The folder tests share a fixture that hands out
 * one path and one in-memory settings store; a second ApplicationData built on the same pair plays
 * the part of a restart. The replacement tests look at both the bytes and the directory, and one
 * of them forks a child that dies in mid-write. The worker test needs no files: it blocks the
 * first job so that the rest must queue behind it.
 */
#include "platform/ApplicationData.h"
#include "platform/AtomicFile.h"
#include "platform/FileError.h"
#include "platform/SerialWorker.h"
#include "support/MemorySettings.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <csignal>
#include <fstream>
#include <future>
#include <stdexcept>
#include <string>
#include <vector>

#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

namespace
{

namespace fs = std::filesystem;
using Platform::ApplicationData;
using Platform::AtomicFile;

void WriteText(const fs::path& file, const std::string& text)
{
    std::ofstream(file, std::ios::binary) << text;
}

// Reads through AtomicFile::ReadAll, so an absent file throws FileError instead of passing for
// empty text.
std::string ReadText(const fs::path& file)
{
    const auto bytes = AtomicFile::ReadAll(file);
    return {bytes.begin(), bytes.end()};
}

std::vector<std::uint8_t> Bytes(const std::string& text)
{
    return {text.begin(), text.end()};
}

class ApplicationDataTest : public ::testing::Test
{
protected:
    // The last component has to be ToberController, since the constructor refuses other names.
    // Nothing creates the folder here: a test that needs it beforehand makes it itself.
    fs::path Folder() const { return m_temp / "ToberController"; }

    Platform::TempDir m_temp;
    std::shared_ptr<Platform::MemorySettings> m_settings = std::make_shared<Platform::MemorySettings>();
};

TEST_F(ApplicationDataTest, VersionIsZeroUntilStamped)
{
    ApplicationData data(Folder(), m_settings);
    EXPECT_EQ(data.Version(), 0u);
    data.SetVersion(9);
    EXPECT_EQ(data.Version(), 9u);
    EXPECT_EQ(ApplicationData(Folder(), m_settings).Version(), 9u) << "the stamp survives a restart";

    // The same object returned 9 just before, so a result of 0 also shows that the stamp is read
    // from disk on each call and not kept in memory.
    WriteText(Folder() / ApplicationData::cVersionFileName, "nine");
    EXPECT_EQ(data.Version(), 0u) << "an unreadable stamp counts as a fresh installation";
}

TEST_F(ApplicationDataTest, ClearAllRemovesTheFolderContentsAndTheSettings)
{
    ApplicationData data(Folder(), m_settings);
    data.SetVersion(8);
    // Two levels deep, so that removing only the top-level files or only empty folders would not
    // be enough.
    fs::create_directories(Folder() / "sub" / "deeper");
    WriteText(Folder() / "Solvane.presets", "presets");
    WriteText(Folder() / "sub" / "deeper" / "x.dat", "x");
    m_settings->Set("meterLineup", std::int32_t{-18});

    data.ClearAll();
    EXPECT_TRUE(fs::exists(Folder()));
    EXPECT_TRUE(fs::is_empty(Folder()));
    EXPECT_FALSE(m_settings->Get("meterLineup").has_value());
    EXPECT_EQ(data.Version(), 0u);

    // Not even the parent exists here. An exception would escape and fail the test.
    ApplicationData(m_temp / "nothing-yet" / "ToberController", m_settings)
        .ClearAll(); // a missing folder is fine
}

TEST_F(ApplicationDataTest, ClearAllDoesNotFollowSymbolicLinksOutOfTheFolder)
{
    const fs::path outside = m_temp / "users-files";
    fs::create_directories(outside);
    WriteText(outside / "keep.txt", "mine");
    fs::create_directories(Folder());
    fs::create_directory_symlink(outside, Folder() / "link-to-dir");
    fs::create_symlink(outside / "keep.txt", Folder() / "link-to-file");

    ApplicationData(Folder(), m_settings).ClearAll();
    EXPECT_TRUE(fs::is_empty(Folder()));
    EXPECT_EQ(ReadText(outside / "keep.txt"), "mine");

    // The folder itself a link to somewhere else: refused, nothing removed.
    const fs::path linked = m_temp / "elsewhere" / "ToberController";
    // Only the parent is made, because creating the link fails if its own path already exists.
    fs::create_directories(linked.parent_path());
    fs::create_directory_symlink(outside, linked);
    // The link carries the accepted name, so a check of the name alone would let it through and
    // empty the folder it points to.
    EXPECT_THROW(ApplicationData(linked, m_settings).ClearAll(), std::logic_error);
    EXPECT_EQ(ReadText(outside / "keep.txt"), "mine");
}

TEST_F(ApplicationDataTest, RefusesAFolderThatIsNotTheApplicationsOwn)
{
    // In order: an empty path, a relative one with the right name, the root, two absolute paths
    // with another last component, and one that ends in a parent reference.
    for (const fs::path& foreign : {fs::path(), fs::path("ToberController"), fs::path("/"), m_temp.Path(),
                                    m_temp / "Documents", fs::path("/home/user/..")})
    {
        EXPECT_THROW(ApplicationData(foreign, m_settings), std::logic_error) << foreign;
    }
    // With a trailing slash std::filesystem reports an empty filename, so the name check has to
    // cope with that form.
    EXPECT_NO_THROW(ApplicationData(m_temp / "ToberController/", m_settings));
}

TEST(AtomicFile, ReplaceWritesTheNewBytesAndLeavesNothingElse)
{
    Platform::TempDir temp;
    const fs::path file = temp / "1234.settings";
    AtomicFile::CreateIfMissing(file);
    EXPECT_EQ(ReadText(file), "");
    AtomicFile::Replace(file, Bytes("a longer first text"));
    AtomicFile::CreateIfMissing(file);
    EXPECT_EQ(ReadText(file), "a longer first text") << "an existing file is never replaced";
    // 5 bytes over 19: an overwrite in place without truncation would leave the tail of the longer
    // text behind.
    AtomicFile::Replace(file, Bytes("short"));
    EXPECT_EQ(ReadText(file), "short");
    // One entry in the directory means that no temporary file outlived the replaces.
    EXPECT_EQ(std::distance(fs::directory_iterator(temp.Path()), fs::directory_iterator()), 1);

    try
    {
        // Replace does not create the parent folder; the error text is the system's own for
        // ENOENT.
        AtomicFile::Replace(temp / "missing-folder" / "x.dat", Bytes("x"));
        FAIL() << "no error";
    }
    catch (const Platform::FileError& error)
    {
        EXPECT_STREQ(error.what(), "No such file or directory");
    }
    EXPECT_THROW(AtomicFile::ReadAll(temp / "absent.dat"), Platform::FileError);
}

TEST(AtomicFile, AStoreInterruptedBeforeTheRenameKeepsTheOldBytes)
{
    Platform::TempDir temp;
    const fs::path file = temp / "Solvane.presets";
    AtomicFile::Replace(file, Bytes("the old presets"));

    // The child dies half-way through writing the new contents: the file size limit kills it
    // with SIGXFSZ, as a crash or a power cut would.
    const std::vector<std::uint8_t> big(1 << 20, 0x5A);
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0)
    {
        // Restores the default action, because an ignored SIGXFSZ would turn the kill into an
        // ordinary write error.
        std::signal(SIGXFSZ, SIG_DFL);
        // 4096 bytes against contents of 1 MiB: the write gets under way and then runs into the
        // limit.
        const rlimit limit{4096, 4096};
        ::setrlimit(RLIMIT_FSIZE, &limit);
        // No exception may leave the child, or it would unwind into the test runner's copy in this
        // process. If the store ends in any way but the signal, the child exits with 0 and the
        // parent's WIFSIGNALED check fails.
        try
        {
            AtomicFile::Replace(file, big);
        }
        catch (...)
        {
        }
        ::_exit(0);
    }
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFSIGNALED(status)) << "the child finished the store";
    EXPECT_EQ(WTERMSIG(status), SIGXFSZ);
    EXPECT_EQ(ReadText(file), "the old presets");
}

// Jobs append to the vector without a lock, which works only because they run one at a time and
// the test reads it after the worker is gone.
TEST(SerialWorker, RunsJobsInOrderAndFinishesThemBeforeItGoes)
{
    std::vector<int> order;
    std::promise<void> firstMayEnd;
    // A shared future can be copied into the job; a plain future would make the lambda move-only.
    auto gate = firstMayEnd.get_future().share();
    {
        // The inner scope ends the worker's life before the checks, so its destructor has to
        // finish all queued jobs.
        Platform::SerialWorker worker;
        worker.Post(
            [&, gate]
            {
                gate.wait();
                order.push_back(1);
            });
        for (int i = 2; i <= 50; ++i)
            worker.Post([&, i] { order.push_back(i); });
        // Must come before the scope closes: the destructor waits for the first job, which would
        // otherwise wait for ever. By now the other 49 jobs have been posted.
        firstMayEnd.set_value();
    }
    // Stops here on a wrong count, since the loop below indexes up to 49.
    ASSERT_EQ(order.size(), 50u);
    for (int i = 0; i < 50; ++i)
        EXPECT_EQ(order[static_cast<std::size_t>(i)], i + 1);
}

} // namespace
