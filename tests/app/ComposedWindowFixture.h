#pragma once
// The program's composition in a window of the test's own, offscreen: settings in memory, the
// data folder in a temporary folder, the discovery and every global reset when the test ends.
#include "app/DeviceModules.h"
#include "app/core/Composer.h"
#include "app/views/AppWindow.h"
#include "app/views/MainFrame.h"
#include "app/views/ShellResources.h"
#include "platform/qt/QtDispatcher.h"
#include "platform/qt/QtUiTimer.h"
#include "support/ManualClock.h"
#include "support/MemorySettings.h"
#include "support/TempDir.h"
#include "vt/common/UiContext.h"
#include "vt/controls/Theme.h"
#include "vt/devicescontrol/views/MainPage.h"
#include "vt/discovery/Discovery.h"
#include "vt/lib/AppSettings.h"
#include "vt/lib/Logger.h"

#include <QApplication>
#include <QCoreApplication>
#include <QElapsedTimer>

#include <gtest/gtest.h>

#include <functional>
#include <memory>

namespace TestSupport
{

class NoInterfaces : public Platform::INetworkInterfaceSource
{
public:
    std::vector<Platform::NetworkInterfaceInfo> Enumerate() override { return {}; }
    void Watch(std::function<void()>) override {}
    void StopWatching() override {}
};

// Runs the Qt event loop until done holds or the time is up.
inline bool WaitFor(const std::function<bool()>& done, int timeoutMs = 10'000)
{
    QElapsedTimer timer;
    timer.start();
    while (!done() && timer.elapsed() < timeoutMs)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    return done();
}

class ComposedWindowFixture : public ::testing::Test
{
protected:
    // Composes the program into the window; adjust sets what the test needs beyond the defaults
    // (no interfaces, no firmware base, the data folder in the test's temporary folder).
    void Compose(Platform::UiTimerFactory& timers,
                 const std::function<void(ToberController::CompositionOptions&)>& adjust = {})
    {
        Vt::Lib::AppSettings::ResetForTesting(settings);
        ToberController::Views::ShellResources::AddTo(Vt::Controls::Theme::Application());
        // The style and palette the program gives itself, so pictures show what a user sees.
        Vt::Controls::Theme::Application().ApplyTo(*qApp);
        window.setPalette(Vt::Controls::Theme::Application().Palette());

        ToberController::CompositionOptions options;
        options.dispatcher = std::make_shared<Platform::QtUi::QtDispatcher>();
        options.settings = settings;
        options.dataFolder = temp.Path() / "ToberController";
        options.firmwareBaseUrl = std::string();
        options.timers = &timers;
        options.interfaceSource = std::make_shared<NoInterfaces>();
        options.modules = ToberController::DeviceModules();
        if (adjust)
            adjust(options);
        auto task = ToberController::Composer::Initialise(options, window);
        ASSERT_TRUE(WaitFor([&] { return task.IsCompleted(); }));
        composition = task.Result();
    }

    void TearDown() override
    {
        window.ClearContent();
        composition.reset();
        Vt::Discovery::Discovery::ResetForTesting();
        Vt::Common::UiContext::Initialise(nullptr);
        Vt::Lib::Logger::ResetForTesting();
        Vt::Lib::AppSettings::ResetForTesting(std::make_shared<Platform::MemorySettings>());
    }

    Vt::DevicesControl::Views::MainPage* Page() const
    {
        return dynamic_cast<Vt::DevicesControl::Views::MainPage*>(window.Frame()->Page());
    }

    // Either clock drives the UI timers; both outlive the window and what it shows.
    Platform::ManualClock clock{1'000'000};
    Platform::QtUi::QtUiTimerFactory qtTimers;
    Platform::TempDir temp;
    std::shared_ptr<Platform::MemorySettings> settings = std::make_shared<Platform::MemorySettings>();
    ToberController::Views::AppWindow window;
    std::shared_ptr<ToberController::Composition> composition;
};

} // namespace TestSupport
