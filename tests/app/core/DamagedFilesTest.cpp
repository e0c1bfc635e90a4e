// Damaged and unusable stored files at start-up, through the real storage, settings file and
// composition on a temporary folder: the program starts, says once what it could not use
// (naming the file), and keeps what it holds.
#include "app/core/Composer.h"
#include "app/core/EarlyLog.h"
#include "app/core/models/impl/FallbackPresetManager.h"
#include "platform/ApplicationData.h"
#include "platform/AtomicFile.h"
#include "platform/JsonSettingsFile.h"
#include "support/FakePresetStore.h"
#include "support/ManualClock.h"
#include "support/ManualDispatcher.h"
#include "support/MemorySettings.h"
#include "support/TempDir.h"
#include "vt/common/UiContext.h"
#include "vt/discovery/Discovery.h"
#include "vt/lib/AppSettings.h"
#include "vt/lib/Logger.h"

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

namespace
{

namespace fs = std::filesystem;
using namespace std::chrono_literals;

// Gives the composition no interface to work with, so a start does not depend on the machine's
// network.
class NoInterfaces : public Platform::INetworkInterfaceSource
{
public:
    std::vector<Platform::NetworkInterfaceInfo> Enumerate() override { return {}; }
    void Watch(std::function<void()>) override {}
    void StopWatching() override {}
};

// Accepts the composition's requests and does nothing, as these tests look at files and log lines.
class NoWindow : public ToberController::IShellWindow
{
public:
    void CreateMainFrame(ToberController::ViewModels::IViewModelFactory&,
                         Vt::Lib::AppSettings::ISetter&) override
    {
    }
    void PrepareMeters() override {}
    void SetContent() override {}
};

// Creates or overwrites the file; its folder has to exist. The stream is a temporary and closes at
// the end of the statement, so the text is on disk before the program starts.
void WriteText(const fs::path& file, const std::string& text)
{
    std::ofstream(file, std::ios::binary) << text;
}

// Keeps zero bytes, so the binary static list can be compared whole.
std::string ReadText(const fs::path& file)
{
    const auto bytes = Platform::AtomicFile::ReadAll(file);
    return {bytes.begin(), bytes.end()};
}

// A stored static list of one address (10.0.0.7), as the program writes it.
std::string OneAddressList()
{
    // The length has to be given, since the text begins with a zero byte and would otherwise count
    // as empty. It adds up to 21: twelve bytes, a count of 1 in four bytes with the lowest first,
    // the four bytes of the address, and one more.
    return std::string("\0\0\0\0\0\0\0\0\0\0\0\0\1\0\0\0\x0A\0\0\x07\0", 21);
}

// One kind of damage with what is expected of it. The damage runs before the start, when the
// config folder exists but the data folder does not, so a case that needs the data folder creates
// it.
struct Case
{
    // Added to the failure messages, because the cases share one test and could not be told apart
    // otherwise.
    const char* what;
    // Makes the damage in the data folder and the config folder.
    std::function<void(const fs::path& data, const fs::path& config)> damage;
    // What the start says about it, in order ("{settings}" stands for the settings file's path).
    std::vector<std::string> lines;
    // What is kept afterwards.
    std::function<void(const fs::path& data, const fs::path& config, const std::string& what)> kept;
};

class DamagedFilesTest : public ::testing::Test
{
protected:
    // Start does these resets itself at its end, but it returns before them when the composition
    // does not finish.
    void TearDown() override
    {
        Vt::Discovery::Discovery::ResetForTesting();
        Vt::Common::UiContext::Initialise(nullptr);
        Vt::Lib::Logger::ResetForTesting();
        Vt::Lib::AppSettings::ResetForTesting(std::make_shared<Platform::MemorySettings>());
    }

    // Starts the program over the folders as its start does (the settings file first, its lines
    // held for the log); returns the log's lines, or fails the test when the start fails.
    std::vector<std::string> Start(const fs::path& data, const fs::path& config)
    {
        // Made before the settings file, which reports damage while no logger exists yet.
        ToberController::EarlyLog early;
        auto settings = std::make_shared<Platform::JsonSettingsFile>(config / "settings.json", early.Sink());
        Vt::Lib::AppSettings::ResetForTesting(settings);

        auto dispatcher = std::make_shared<Platform::ManualDispatcher>();
        Platform::ManualClock clock;
        NoWindow window;
        ToberController::CompositionOptions options;
        options.dispatcher = dispatcher;
        options.settings = settings;
        options.dataFolder = data;
        options.firmwareBaseUrl = std::string();
        options.timers = &clock;
        options.interfaceSource = std::make_shared<NoInterfaces>();
        // Taken once the settings file has been constructed, so that what it reported goes along
        // into the composition's log.
        options.earlyLog = early.Take();
        auto task = ToberController::Composer::Initialise(options, window);
        const auto deadline = std::chrono::steady_clock::now() + 10s;
        // This thread stands in for the UI thread and has to run what the composition posts. The
        // deadline turns a start that hangs into a failed expectation.
        while (!task.IsCompleted() && std::chrono::steady_clock::now() < deadline)
        {
            dispatcher->WaitForPending(1, 50ms);
            dispatcher->RunAll();
        }
        // The loop stops as soon as the task is completed; this runs what was still queued at that
        // moment.
        dispatcher->RunAll();
        std::vector<std::string> lines;
        EXPECT_TRUE(task.IsCompleted());
        if (!task.IsCompleted())
            return lines;
        // Holds the message of an exception, so that a failed start is reported as text while the
        // log lines are still collected and the resets below still run.
        std::string failure;
        try
        {
            auto composition = task.Result();
            EXPECT_NE(composition->discoveryVm, nullptr);
            // A device opening: its product's presets and its settings record, through the
            // stand-ins in memory the device factory puts behind the store.
            ToberController::Models::Impl::FallbackPresetManager presetManager(
                std::shared_ptr<Vt::Device::Models::IPresetManager>(
                    &composition->viewModelFactory->PresetManager(),
                    [](Vt::Device::Models::IPresetManager*) {}));
            // TARNA is the product whose presets file some cases damage. TARNZ, used for the kept
            // data, is not opened here, so its file has to stay as it was byte for byte.
            auto presets =
                presetManager.GetProductPresets(std::make_shared<TestSupport::FakePresetFactory>("TARNA"));
            // The id behind the dev-1.settings case.
            auto settingsStorage = presetManager.GetSettingsStorage("dev-1");
            const auto until = std::chrono::steady_clock::now() + 10s;
            // Both requests may need this thread's dispatcher, so it is run until the two are
            // complete or ten seconds have passed.
            while (!(presets.IsCompleted() && settingsStorage.IsCompleted()) &&
                   std::chrono::steady_clock::now() < until)
            {
                dispatcher->WaitForPending(1, 50ms);
                dispatcher->RunAll();
            }
            // Holds for the cases with an unusable file as well: the caller still gets presets and
            // a settings record to work with.
            EXPECT_NE(presets.Result(), nullptr) << "the device opens";
            EXPECT_NE(settingsStorage.Result(), nullptr) << "the device opens";
        }
        catch (const std::exception& error)
        {
            failure = error.what();
        }
        EXPECT_EQ(failure, "") << "the program starts";
        // What the log pane shows, without the time stamps ("0000.000 ").
        for (const std::string& line : Vt::Lib::Logger::LogViewerVm()->Messages().Items())
            lines.push_back(line.substr(line.find(' ') + 1));
        // Follows the reading of the messages, since the viewer is reached through the logger. The
        // resets are needed inside Start because one test starts the program many times in a
        // process, and a start must not find what an earlier one left.
        Vt::Discovery::Discovery::ResetForTesting();
        Vt::Common::UiContext::Initialise(nullptr);
        Vt::Lib::Logger::ResetForTesting();
        return lines;
    }
};

// Lines about stored files: the sockets and the detector say theirs on every start.
std::vector<std::string> AboutFiles(const std::vector<std::string>& lines)
{
    // Filters by words and not by whole messages, so an unexpected line about a stored file stays
    // in and fails the comparison.
    std::vector<std::string> found;
    for (const std::string& line : lines)
    {
        for (const char* word :
             {"~DataVersion", "storage version", "Discovery.dat", "settings.json", ".presets", ".settings"})
        {
            if (line.find(word) != std::string::npos)
            {
                found.push_back(line);
                // A line that holds two of the words is kept once.
                break;
            }
        }
    }
    return found;
}

// Runs the cases one after another, each in a folder of its own. The rule for the stamp: a missing
// or unreadable one keeps the data and is replaced by 9 where possible, while a readable number
// other than 9 removes the data.
TEST_F(DamagedFilesTest, EveryDamageStartsSaysOneLineAndKeepsWhatIsThere)
{
    const auto stamp = [](const fs::path& data) { return data / "~DataVersion"; };
    // Shared by the cases in which the stamp is of no use but can be rewritten: both data files
    // unchanged and the stamp now 9.
    const auto presetsKept = [](const fs::path& data, const fs::path&, const std::string& what)
    {
        EXPECT_EQ(ReadText(data / "TARNZ.presets"), "presets") << what;
        EXPECT_EQ(ReadText(data / "Discovery.dat"), OneAddressList()) << what;
        EXPECT_EQ(Platform::ApplicationData(data, nullptr).Version(), 9u) << what << ": stamped";
    };
    // Writes no stamp; a case that wants one adds it afterwards, and leaving it out is the damage
    // of another case.
    const auto withData = [](const fs::path& data)
    {
        fs::create_directories(data);
        WriteText(data / "TARNZ.presets", "presets");
        WriteText(data / "Discovery.dat", OneAddressList());
    };
    const std::vector<Case> cases{
        {"stamp 9x with data",
         [&](const fs::path& d, const fs::path&)
         {
             withData(d);
             // Begins with the right digit, yet the stamp counts as unreadable: reading the 9 and
             // ignoring the rest would pass it silently. The line break does not appear in the
             // message.
             WriteText(stamp(d), "9x\n");
         },
         {"The storage stamp ~DataVersion is unreadable (holds \"9x\"); the local data is kept as storage "
          "version 9"},
         presetsKept},
        {"empty stamp with data",
         [&](const fs::path& d, const fs::path&)
         {
             withData(d);
             WriteText(stamp(d), "");
         },
         {"The storage stamp ~DataVersion is unreadable (empty); the local data is kept as storage version "
          "9"},
         presetsKept},
        {"no stamp with data",
         [&](const fs::path& d, const fs::path&) { withData(d); },
         {"The storage stamp ~DataVersion is missing; the local data is kept as storage version 9"},
         presetsKept},
        {"stamp a folder with data",
         [&](const fs::path& d, const fs::path&)
         {
             withData(d);
             // A folder can be neither read as a stamp nor overwritten with one. That is why this
             // case expects two lines, one from reading and one from the attempt to write version
             // 9.
             fs::create_directories(stamp(d));
         },
         {"The storage stamp ~DataVersion is unreadable (Is a directory); the local data is kept as storage "
          "version 9",
          "Failed to write to ~DataVersion (Is a directory)"},
         [&](const fs::path& d, const fs::path&, const std::string& what)
         {
             // Checked here and not through presetsKept, which also wants a stamp of 9 that cannot
             // be written in this case.
             EXPECT_EQ(ReadText(d / "TARNZ.presets"), "presets") << what;
             EXPECT_TRUE(fs::is_directory(stamp(d))) << what;
         }},
        {"no stamp in an empty folder: a first start",
         [](const fs::path& d, const fs::path&) { fs::create_directories(d); },
         {},
         [&](const fs::path& d, const fs::path&, const std::string& what)
         { EXPECT_EQ(Platform::ApplicationData(d, nullptr).Version(), 9u) << what; }},
        {"stamp of another version",
         [&](const fs::path& d, const fs::path&)
         {
             withData(d);
             // A well-formed number of another version, in contrast to the cases above: here the
             // local data goes.
             WriteText(stamp(d), "8\n");
         },
         {"Local data of storage version 8 removed; storage version is now 9"},
         [](const fs::path& d, const fs::path&, const std::string& what)
         {
             EXPECT_FALSE(fs::exists(d / "TARNZ.presets")) << what;
             EXPECT_EQ(Platform::ApplicationData(d, nullptr).Version(), 9u) << what;
         }},
        {"stamp of version 0",
         [&](const fs::path& d, const fs::path&)
         {
             withData(d);
             // Zero is a number like any other: it has to be treated as another version and not
             // mistaken for a stamp that could not be read.
             WriteText(stamp(d), "0\n");
         },
         {"Local data of storage version 0 removed; storage version is now 9"},
         [](const fs::path& d, const fs::path&, const std::string& what)
         { EXPECT_FALSE(fs::exists(d / "TARNZ.presets")) << what; }},
        {"Discovery.dat a folder",
         [&](const fs::path& d, const fs::path&)
         {
             // Creates the data folder too, as the parent of this one.
             fs::create_directories(d / "Discovery.dat");
             // A good stamp, so that the start has nothing to say about the version and the line
             // about the damaged file stands alone. The later cases that fill the data folder
             // write it for the same reason.
             WriteText(stamp(d), "9\n");
         },
         {"Failed to open Discovery.dat: Is a directory; the static list is kept in memory only"},
         [](const fs::path& d, const fs::path&, const std::string& what)
         { EXPECT_TRUE(fs::is_directory(d / "Discovery.dat")) << what; }},
        {"Discovery.dat a symbolic link",
         [&](const fs::path& d, const fs::path& c)
         {
             fs::create_directories(d);
             // The target is a valid list outside the data folder. Following the link would
             // therefore succeed without a message, and the case would fail on the missing line.
             WriteText(c / "elsewhere.dat", OneAddressList());
             fs::create_symlink(c / "elsewhere.dat", d / "Discovery.dat");
             WriteText(stamp(d), "9\n");
         },
         {"Failed to open Discovery.dat: Too many levels of symbolic links; the static list is kept in "
          "memory only"},
         [](const fs::path& d, const fs::path& c, const std::string& what)
         {
             EXPECT_TRUE(fs::is_symlink(d / "Discovery.dat")) << what;
             // Shows that nothing was written through the link either.
             EXPECT_EQ(ReadText(c / "elsewhere.dat"), OneAddressList()) << what << ": never followed";
         }},
        {"Discovery.dat of random bytes",
         [&](const fs::path& d, const fs::path&)
         {
             fs::create_directories(d);
             // The count is read from the four bytes after the first twelve, lowest byte first: 6b
             // e9 11 42 is 0x4211E96B, the 1108470123 in the message. It is far above 999, so the
             // list is refused by its count.
             WriteText(
                 d / "Discovery.dat",
                 std::string("\x8f\x13\xa2\x07\x55\x01\xfe\x30\x91\x4c\x02\xdd\x6b\xe9\x11\x42\x9a", 17));
             WriteText(stamp(d), "9\n");
         },
         {"Failed to read from Discovery.dat (a static list of 1108470123 addresses, more than 999; the list "
          "starts empty)"},
         [](const fs::path& d, const fs::path&, const std::string& what)
         { EXPECT_EQ(fs::file_size(d / "Discovery.dat"), 17u) << what << ": left as it is until a change"; }},
        {"Discovery.dat with count 0xFFFFFFFF",
         [&](const fs::path& d, const fs::path&)
         {
             fs::create_directories(d);
             // The largest count four bytes can hold, 4294967295, in a file of 17 bytes. It has to
             // be refused before it is used as a size or counted further, where adding one would
             // wrap to 0 in 32 bits.
             WriteText(d / "Discovery.dat",
                       std::string(12, '\0') + "\xff\xff\xff\xff" + std::string(1, '\0'));
             WriteText(stamp(d), "9\n");
         },
         {"Failed to read from Discovery.dat (a static list of 4294967295 addresses, more than 999; the list "
          "starts empty)"},
         [](const fs::path&, const fs::path&, const std::string&) {}},
        {"TARNA.presets a symbolic link",
         [&](const fs::path& d, const fs::path& c)
         {
             fs::create_directories(d);
             // Unlike the static list above, this target need not be valid: the link is refused at
             // opening, before the content matters.
             WriteText(c / "elsewhere.presets", "kept");
             fs::create_symlink(c / "elsewhere.presets", d / "TARNA.presets");
             WriteText(stamp(d), "9\n");
         },
         {"Failed to create presets for TARNA (TARNA.presets: Too many levels of symbolic links)"},
         [](const fs::path& d, const fs::path& c, const std::string& what)
         {
             EXPECT_TRUE(fs::is_symlink(d / "TARNA.presets")) << what;
             // The presets are made up in memory for this start, and nothing of them may reach the
             // file behind the link.
             EXPECT_EQ(ReadText(c / "elsewhere.presets"), "kept") << what;
         }},
        {"TARNA.presets damaged",
         [&](const fs::path& d, const fs::path&)
         {
             fs::create_directories(d);
             // Seven bytes, fewer than the header has. In contrast to a file that cannot be
             // opened, this one can be read, so its content is set aside under another name and a
             // second line says where.
             WriteText(d / "TARNA.presets", "damaged");
             WriteText(stamp(d), "9\n");
         },
         {"Failed to read from TARNA.presets (Presets file ends inside its header)",
          "Kept the presets that could not be read from TARNA.presets in TARNA.presets.unread"},
         [](const fs::path& d, const fs::path&, const std::string& what)
         { EXPECT_EQ(ReadText(d / "TARNA.presets.unread"), "damaged") << what; }},
        {"dev-1.settings a folder",
         [&](const fs::path& d, const fs::path&)
         {
             // Named after the id that Start asks for. The device still opens, with a record that
             // is not backed by this path.
             fs::create_directories(d / "dev-1.settings");
             WriteText(stamp(d), "9\n");
         },
         {"Failed to create settings storage for Id dev-1 (dev-1.settings: Is a directory)"},
         [](const fs::path& d, const fs::path&, const std::string& what)
         { EXPECT_TRUE(fs::is_directory(d / "dev-1.settings")) << what; }},
        {"settings.json not JSON",
         [](const fs::path&, const fs::path& c) { WriteText(c / "settings.json", "{\"a\": "); },
         {"Settings file {settings} is damaged; settings start empty",
          "Kept the damaged settings file as {settings}.damaged"},
         [](const fs::path&, const fs::path& c, const std::string& what)
         { EXPECT_EQ(ReadText(c / "settings.json.damaged"), "{\"a\": ") << what; }},
        {"settings.json of values the program cannot use",
         [](const fs::path&, const fs::path& c)
         { WriteText(c / "settings.json", R"({"multicastPort": {"text": "x"}, "odd": {"float": 1}})"); },
         {"Settings file {settings}: dropped 1 value(s) of an unknown kind or out of range (\"odd\")",
          "Kept the damaged settings file as {settings}.damaged",
          "Settings file {settings}: dropped the value of \"multicastPort\" (of another kind or out of "
          "range); "
          "its default is used"},
         [](const fs::path&, const fs::path& c, const std::string& what)
         {
             // The copy holds the whole original text, including both entries that were dropped.
             // They fall at different points, hence the order of the lines: "odd" has a kind the
             // file reader does not know, while "multicastPort" is a readable text that turns out
             // to be unusable when the key is wanted as a number.
             EXPECT_EQ(ReadText(c / "settings.json.damaged"),
                       R"({"multicastPort": {"text": "x"}, "odd": {"float": 1}})")
                 << what;
         }},
    };
    for (const Case& c : cases)
    {
        // A new folder per case, so no damage or kept copy carries over to the next one.
        Platform::TempDir temp;
        const fs::path data = temp.Path() / "ToberController";
        const fs::path config = temp.Path() / "config";
        // Created here because WriteText does not make folders. The data folder is left to the
        // case: the two settings.json cases do not create it, which makes them first starts with
        // no line about a stamp.
        fs::create_directories(config);
        c.damage(data, config);
        const auto lines = AboutFiles(Start(data, config));
        std::vector<std::string> expected;
        // Taken by value, since the placeholder is replaced in it.
        for (std::string line : c.lines)
        {
            // The path is known only now, as the folder is new for each case. The 10 is the length
            // of "{settings}", and one step replaces one occurrence.
            if (const auto at = line.find("{settings}"); at != std::string::npos)
                line.replace(at, 10, (config / "settings.json").string());
            if (const auto at = line.find("{settings}"); at != std::string::npos)
                line.replace(at, 10, (config / "settings.json").string());
            expected.push_back(line);
        }
        // Order and number count too: a message given twice fails as much as a missing one.
        EXPECT_EQ(lines, expected) << c.what;
        // Runs after Start has returned, so it sees the files as the program left them, while the
        // temporary folder still exists.
        c.kept(data, config, c.what);
    }
}

} // namespace
