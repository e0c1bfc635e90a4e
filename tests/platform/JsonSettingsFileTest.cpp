/*
 * Exercises the settings store against real files in temporary folders. A test either sets values
 * through one JsonSettingsFile or puts raw bytes on disk, then reads through an object on that
 * path and compares values, log lines and neighbouring files. Log lines reach the test through a
 * sink that fills a vector, so their exact number is checked as well as their text. The default
 * path test touches no file; it changes the process environment and restores it.
 */
#include "platform/JsonSettingsFile.h"
#include "platform/AtomicFile.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

namespace
{

using Platform::JsonSettingsFile;
using Platform::SettingValue;
using Platform::TempDir;

// The sink holds a reference to the vector, so the vector has to be declared before the settings
// object that logs into it.
JsonSettingsFile::LogSink Collect(std::vector<std::string>& lines)
{
    return [&lines](const std::string& line) { lines.push_back(line); };
}

// Replaces any earlier content. The temporary stream closes at the end of the statement, so the
// bytes are on disk on return; binary mode keeps them exact for the later byte comparison.
void WriteFile(const std::filesystem::path& path, const std::string& text)
{
    std::ofstream(path, std::ios::binary) << text;
}

TEST(JsonSettingsFile, EveryKindSurvivesARestartWithItsType)
{
    TempDir dir;
    const auto path = dir / "ToberController" / "settings.json"; // folder made on first write
    {
        // The inner scope destroys this object before the path is reopened, so the values below
        // can only come from the file.
        JsonSettingsFile file(path);
        // Above 2147483647, so a trip through a signed 32-bit integer would change it.
        file.Set("multicastIp", SettingValue(std::uint32_t{4009636475u}));
        file.Set("multicastPort", SettingValue(std::uint16_t{6111}));
        file.Set("primaryIfIndex", SettingValue(std::int32_t{-1}));
        file.Set("enableStaticIps", SettingValue(true));
        file.Set("ratio", SettingValue(0.25));
        // The literal is split because a hex escape takes in every hex digit that follows:
        // unsplit, the d of "dio" would become part of \xBC.
        file.Set("name", SettingValue(std::string("St\xC3\xBC"
                                                  "dio \"A\"")));
        file.Set("gone", SettingValue(std::int32_t{1}));
        file.Remove("gone");
    }
    std::vector<std::string> lines;
    JsonSettingsFile reopened(path, Collect(lines));
    EXPECT_EQ(reopened.Get("multicastIp"), SettingValue(std::uint32_t{4009636475u}));
    EXPECT_EQ(reopened.Get("multicastPort"), SettingValue(std::uint16_t{6111}));
    EXPECT_EQ(reopened.Get("primaryIfIndex"), SettingValue(std::int32_t{-1}));
    EXPECT_EQ(reopened.Get("enableStaticIps"), SettingValue(true));
    EXPECT_EQ(reopened.Get("ratio"), SettingValue(0.25));
    EXPECT_EQ(reopened.Get("name"), SettingValue(std::string("St\xC3\xBC"
                                                             "dio \"A\"")));
    EXPECT_FALSE(reopened.Get("gone").has_value());
    EXPECT_TRUE(lines.empty());
    // The write went through a temporary file that is gone now.
    EXPECT_FALSE(std::filesystem::exists(path.string() + ".tmp"));
}

TEST(JsonSettingsFile, DamagedFileStartsEmptyAndIsKeptAsideOnceBeforeTheFirstChangeReplacesIt)
{
    TempDir dir;
    const auto path = dir / "settings.json";
    const auto aside = dir / "settings.json.damaged";
    // In turn: JSON cut off midway, valid JSON that is not an object, an empty file, and bytes
    // that are not JSON.
    for (const std::string damaged : {"{\"multicastPort\": {\"u16\": 61", "[1, 2]", "", "\x01\x02garbage"})
    {
        WriteFile(path, damaged);
        std::vector<std::string> lines;
        JsonSettingsFile file(path, Collect(lines));
        EXPECT_FALSE(file.Get("multicastPort").has_value());
        // ASSERT rather than EXPECT, because lines[0] is read next and must exist.
        ASSERT_EQ(lines.size(), 1u) << damaged;
        EXPECT_NE(lines[0].find("settings.json"), std::string::npos);
        EXPECT_FALSE(std::filesystem::exists(aside)) << "nothing is copied while nothing changes";

        file.Set("multicastPort", SettingValue(std::uint16_t{7000}));
        ASSERT_EQ(lines.size(), 2u) << damaged;
        EXPECT_EQ(lines[1], "Kept the damaged settings file as " + aside.string());
        const auto kept = Platform::AtomicFile::ReadAll(aside);
        EXPECT_EQ(std::string(kept.begin(), kept.end()), damaged);
        file.Set("multicastPort", SettingValue(std::uint16_t{7001}));
        EXPECT_EQ(lines.size(), 2u) << "kept aside once";

        // Opened while the first object is still alive, so 7001 must have been written by Set
        // itself and not on destruction. It shares the log vector, which therefore has to stay at
        // two lines.
        JsonSettingsFile again(path, Collect(lines));
        EXPECT_EQ(again.Get("multicastPort"), SettingValue(std::uint16_t{7001}));
        again.Set("multicastPort", SettingValue(std::uint16_t{7002}));
        EXPECT_EQ(lines.size(), 2u) << "a sound file is not copied";
        const auto stillKept = Platform::AtomicFile::ReadAll(aside);
        EXPECT_EQ(std::string(stillKept.begin(), stillKept.end()), damaged);
        // Without this the next round would find the copy already there and fail its check that
        // loading alone copies nothing.
        std::filesystem::remove(aside);
    }
}

TEST(JsonSettingsFile, EntriesOfUnknownKindOrOutOfRangeReadAsAbsent)
{
    TempDir dir;
    const auto path = dir / "settings.json";
    // One defect per key: 70000 exceeds 65535, -1 is negative for an unsigned kind, 2147483648 is
    // one past the signed maximum, then an unknown kind, two kinds at once and a value without a
    // kind. The last key sits exactly on the lower limit and must be accepted.
    WriteFile(path, R"({"port": {"u16": 70000}, "neg": {"u32": -1}, "big": {"i32": 2147483648},
                        "odd": {"float": 1}, "two": {"i32": 1, "u32": 2}, "bare": 5,
                        "ok": {"i32": -2147483648}})");
    JsonSettingsFile file(path);
    for (const char* key : {"port", "neg", "big", "odd", "two", "bare"})
        EXPECT_FALSE(file.Get(key).has_value()) << key;
    // Written as a subtraction because 2147483648 alone does not fit a 32-bit int.
    EXPECT_EQ(file.Get("ok"), SettingValue(std::int32_t{-2147483647 - 1}));
}

TEST(JsonSettingsFile, FailedWriteIsLoggedAndTheValueKeptForThisRun)
{
    TempDir dir;
    const auto blocker = dir / "not-a-folder";
    WriteFile(blocker, "x");
    std::vector<std::string> lines;
    // The parent of this path is a regular file, so the folder cannot be created and the write has
    // to fail.
    JsonSettingsFile file(blocker / "settings.json", Collect(lines));
    file.Set("a", SettingValue(true));
    EXPECT_EQ(file.Get("a"), SettingValue(true));
    ASSERT_EQ(lines.size(), 1u);
    // A prefix test: rfind starting at position 0 can only match at the very start.
    EXPECT_EQ(lines[0].rfind("Failed to write to ", 0), 0u);
}

TEST(JsonSettingsFile, AFileOverItsCapIsNotReadAndSaysSo)
{
    TempDir dir;
    const auto path = dir / "settings.json";
    WriteFile(path, "{}");
    // Grows the two-byte file to one byte past the limit, 16777217 bytes, without the test writing
    // them.
    std::filesystem::resize_file(path, JsonSettingsFile::cMaxFileBytes + 1);
    std::vector<std::string> lines;
    JsonSettingsFile file(path, Collect(lines));
    EXPECT_EQ(lines, std::vector<std::string>{"Failed to read from " + path.string() +
                                              ": larger than 16777216 bytes; settings start empty"});
}

TEST(JsonSettingsFile, TheFoldersItMakesAreTheUsersAlone)
{
    TempDir dir;
    const auto folder = dir / "config" / "ToberController";
    JsonSettingsFile file(folder / "settings.json");
    file.Set("a", SettingValue(true));
    // Neither level exists beforehand, so both the outer and the inner folder are checked.
    for (const auto& made : {dir / "config", folder})
    {
        // The mask drops special bits such as set-group-ID, leaving the nine permission bits to
        // equal 0700.
        EXPECT_EQ(std::filesystem::status(made).permissions() & std::filesystem::perms::all,
                  std::filesystem::perms::owner_all)
            << made;
    }
}

TEST(JsonSettingsFile, DefaultPathFollowsXdgConfigHome)
{
    const char* old = std::getenv("XDG_CONFIG_HOME");
    // Copied at once, since setenv may invalidate the text getenv returned. Afterwards the old
    // pointer is only tested for null, which tells an unset variable from an empty one.
    const std::string saved = old ? old : "";
    ::setenv("XDG_CONFIG_HOME", "/cfg", 1);
    EXPECT_EQ(JsonSettingsFile::DefaultPath(), std::filesystem::path("/cfg/ToberController/settings.json"));
    ::setenv("XDG_CONFIG_HOME", "relative", 1); // not absolute: ignored, as XDG says
    // Only rules out the relative prefix, because the fallback folder depends on the environment
    // of the run.
    EXPECT_NE(JsonSettingsFile::DefaultPath().string().rfind("relative", 0), 0u);
    if (old)
        ::setenv("XDG_CONFIG_HOME", saved.c_str(), 1);
    else
        ::unsetenv("XDG_CONFIG_HOME");
}

} // namespace
