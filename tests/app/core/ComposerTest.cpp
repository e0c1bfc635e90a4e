// The composition step headless: its order (the wipe before any key, the meter keys between the
// main frame and the window content) and the storage version rule on a data folder.
#include "app/core/Composer.h"

#include "platform/ApplicationData.h"
#include "support/ManualClock.h"
#include "support/ManualDispatcher.h"
#include "support/MemorySettings.h"
#include "support/TempDir.h"
#include "vt/common/UiContext.h"
#include "vt/discovery/Discovery.h"
#include "vt/lib/AppSettings.h"
#include "vt/lib/Logger.h"
#include "vt/network/NetworkInterfaces.h"

#include <gtest/gtest.h>

#include <chrono>
#include <fstream>
#include <string>
#include <vector>

namespace
{

using namespace std::chrono_literals;

// A settings container that records what happens to it, in order.
class RecordingSettings : public Platform::MemorySettings
{
public:
    // Noted before the value is stored, by key alone.
    void Set(std::string_view key, Platform::SettingValue value) override
    {
        events.push_back("set " + std::string(key));
        MemorySettings::Set(key, std::move(value));
    }
    void Clear() override
    {
        events.emplace_back("clear");
        MemorySettings::Clear();
    }
    // One list for two sources: RecordingWindow appends its requests here too, so the position of
    // a window request can be compared with that of a settings key.
    std::vector<std::string> events;
};

// Lists no interface and drops the watcher, so the composition sees none of the machine's own
// network and hears of no change.
class NoInterfaces : public Platform::INetworkInterfaceSource
{
public:
    std::vector<Platform::NetworkInterfaceInfo> Enumerate() override { return {}; }
    void Watch(std::function<void()>) override {}
    void StopWatching() override {}
};

// Records each request of the composition together with the settings events before it.
class RecordingWindow : public ToberController::IShellWindow
{
public:
    // Keeps a reference, so the settings have to outlive the window.
    explicit RecordingWindow(RecordingSettings& settings) : m_settings(settings) {}

    void CreateMainFrame(ToberController::ViewModels::IViewModelFactory& factory,
                         Vt::Lib::AppSettings::ISetter&) override
    {
        m_settings.events.emplace_back("CreateMainFrame");
        mainFrameVm = &factory.MainFrameVm();
    }
    void PrepareMeters() override { m_settings.events.emplace_back("PrepareMeters"); }
    void SetContent() override { m_settings.events.emplace_back("SetContent"); }

    // Null until CreateMainFrame is called, and not owned here.
    Vt::Common::ViewModels::IMainFrameVm* mainFrameVm = nullptr;

private:
    RecordingSettings& m_settings;
};

class ComposerTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The settings are process-wide. Putting the recorder in place before Compose makes the
        // keys registered during it show up in events.
        Vt::Lib::AppSettings::ResetForTesting(settings);
        dataFolder = temp.Path() / "ToberController";
    }

    void TearDown() override
    {
        // Released first, while the dispatcher, logger and settings it was composed with are still
        // in place. The process-wide parts are reset after it, and the last line leaves an empty
        // container for the next test.
        composition.reset();
        Vt::Discovery::Discovery::ResetForTesting();
        Vt::Common::UiContext::Initialise(nullptr);
        Vt::Lib::Logger::ResetForTesting();
        Vt::Lib::AppSettings::ResetForTesting(std::make_shared<Platform::MemorySettings>());
    }

    // Composes over dataFolder and plays the UI thread until the task is done.
    void Compose()
    {
        ToberController::CompositionOptions options;
        options.dispatcher = dispatcher;
        options.settings = settings;
        options.dataFolder = dataFolder;
        options.firmwareBaseUrl = std::string();
        // No test here moves this clock; the deadline below uses the real one.
        options.timers = &clock;
        options.interfaceSource = std::make_shared<NoInterfaces>();
        auto task = ToberController::Composer::Initialise(options, window);
        const auto deadline = std::chrono::steady_clock::now() + 10s;
        // Steps that the composition posts to the dispatcher run on this thread, so simply
        // blocking on the task could wait for work nobody runs. Each turn waits up to 50 ms for an
        // item and then runs what is queued; after 10 seconds the loop gives up and the assertion
        // below reports it.
        while (!task.IsCompleted() && std::chrono::steady_clock::now() < deadline)
        {
            dispatcher->WaitForPending(1, 50ms);
            dispatcher->RunAll();
        }
        ASSERT_TRUE(task.IsCompleted());
        composition = task.Result();
    }

    // Index of the first event equal to name, or -1.
    std::ptrdiff_t IndexOf(const std::string& name) const
    {
        // Compares the full text, so "set multicastPort" needs its prefix. Valid positions start
        // at 0, which keeps -1 apart from them.
        for (std::size_t i = 0; i < settings->events.size(); ++i)
        {
            if (settings->events[i] == name)
                return static_cast<std::ptrdiff_t>(i);
        }
        return -1;
    }

    // Leaves two traces whose fate shows whether a wipe took place: a presets file and a port of
    // 7000.
    void PrepareFolder(std::uint32_t version)
    {
        Platform::ApplicationData(dataFolder, nullptr).SetVersion(version);
        std::ofstream(dataFolder / "TarnA.presets") << "presets";
        // Names the base class to get past the recording override. Otherwise this call would be
        // the first event, and a wipe could not be found at position 0.
        settings->MemorySettings::Set("multicastPort", Platform::SettingValue(std::uint16_t{7000}));
    }

    Platform::TempDir temp;
    std::filesystem::path dataFolder;
    // Declared before window, which is initialised from it.
    std::shared_ptr<RecordingSettings> settings = std::make_shared<RecordingSettings>();
    std::shared_ptr<Platform::ManualDispatcher> dispatcher = std::make_shared<Platform::ManualDispatcher>();
    Platform::ManualClock clock;
    RecordingWindow window{*settings};
    std::shared_ptr<ToberController::Composition> composition;
};

TEST_F(ComposerTest, AFolderOfAnotherStorageVersionIsWipedBeforeAnyKeyIsRegistered)
{
    PrepareFolder(8);
    Compose();

    EXPECT_EQ(IndexOf("clear"), 0);
    EXPECT_FALSE(std::filesystem::exists(dataFolder / "TarnA.presets"));
    EXPECT_EQ(Platform::ApplicationData(dataFolder, nullptr).Version(), 9u);
    // Not the 7000 stored beforehand: the wipe removed it, and the key got its default afterwards.
    EXPECT_EQ(Vt::Lib::AppSettings::Get<std::uint16_t>("multicastPort"), 6111);
}

TEST_F(ComposerTest, AFolderOfThisStorageVersionIsKept)
{
    PrepareFolder(9);
    Compose();

    EXPECT_EQ(IndexOf("clear"), -1);
    EXPECT_TRUE(std::filesystem::exists(dataFolder / "TarnA.presets"));
    // The stored value wins over the default of 6111.
    EXPECT_EQ(Vt::Lib::AppSettings::Get<std::uint16_t>("multicastPort"), 7000);
}

TEST_F(ComposerTest, TheMeterKeysComeAfterTheMainFrameAndBeforeTheContent)
{
    Compose();

    const auto network = IndexOf("set multicastPort");
    const auto discovery = IndexOf("set discoveryMode");
    const auto frame = IndexOf("CreateMainFrame");
    const auto lineup = IndexOf("set meterLineup");
    const auto meters = IndexOf("PrepareMeters");
    const auto content = IndexOf("SetContent");
    // Anchors the chain below: with this position at 0 or later, the ones required to be greater
    // cannot be the -1 of a missing event.
    ASSERT_GE(network, 0);
    EXPECT_LT(IndexOf("set firmwareBaseUrl"), network);
    EXPECT_LT(network, discovery);
    EXPECT_LT(discovery, frame);
    EXPECT_LT(frame, lineup);
    EXPECT_LT(lineup, meters);
    EXPECT_LT(meters, content);
    // Nothing is registered or requested after the content: with 20 events its position has to be
    // 19.
    EXPECT_EQ(content, static_cast<std::ptrdiff_t>(settings->events.size()) - 1);
}

TEST_F(ComposerTest, TheWindowGetsTheMainFrameOnTheDevicesPageWithTheUiDispatcherInPlace)
{
    Compose();

    ASSERT_NE(window.mainFrameVm, nullptr);
    EXPECT_EQ(window.mainFrameVm->MainPageType(), Vt::Common::AppPageType::Devices);
    EXPECT_FALSE(window.mainFrameVm->ShowLogPane());
    EXPECT_EQ(Vt::Common::UiContext::Dispatcher(), dispatcher);
    EXPECT_NE(Vt::Lib::Logger::LogViewerVm(), nullptr);
    EXPECT_EQ(composition->localStorage->AppStamp(), "VantrelController");
    EXPECT_EQ(composition->localStorage->StorageVersion(), 9u);
    ASSERT_NE(composition->discoveryVm, nullptr);
    // Compares addresses: the factory has to hand out the very object the composition holds, not
    // an equal one.
    EXPECT_EQ(&composition->viewModelFactory->DiscoveryVm(), composition->discoveryVm.get());
}

} // namespace
