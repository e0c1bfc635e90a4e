#pragma once
// The composition root: makes every process-wide service in a fixed order, hands each its
// collaborators and puts the main frame into the window. Everything runs on the UI thread;
// each await resumes there.
#include "app/core/Composition.h"
#include "app/core/IShellWindow.h"
#include "app/core/controllers/DeviceFactory.h"
#include "platform/Dispatcher.h"
#include "platform/INetworkInterfaceSource.h"
#include "platform/LocalSettings.h"
#include "platform/UiTimer.h"
#include "vt/lib/Task.h"

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace ToberController
{

// What the composition takes from its caller, so that a test can run it headless.
struct CompositionOptions
{
    // The UI dispatcher; its thread is the UI thread from now on.
    std::shared_ptr<Platform::Dispatcher> dispatcher;
    // The container the settings store was given (AppSettings::UseContainer); the storage
    // version wipe clears it together with the data folder.
    std::shared_ptr<Platform::LocalSettings> settings;
    // The application's local data folder; its last part is "ToberController".
    std::filesystem::path dataFolder;
    // The firmware web folder; none reads the stored setting "firmwareBaseUrl".
    std::optional<std::string> firmwareBaseUrl;
    // The clock of the UI timers (the product directory's retry and every page's timers).
    Platform::UiTimerFactory* timers = nullptr;
    // The 32-bit millisecond tick count of the pages; none is the system's.
    std::function<std::uint32_t()> tickSource;
    // The device modules by product id (their entry points build views, so the Qt shell
    // lists them).
    std::vector<Controllers::ModuleEntry> modules;
    // The machine's network interfaces; none watches the real ones.
    std::shared_ptr<Platform::INetworkInterfaceSource> interfaceSource;
    // Lines said before the log existed (the settings file's load); they open the log.
    std::vector<std::string> earlyLog;
};

class Composer
{
public:
    static constexpr std::uint32_t cMinSaeaCount = 5;
    static constexpr std::uint32_t cMaxSaeaCount = 40;
    static constexpr std::uint32_t cUnicastRxSaeas = 5;
    static constexpr std::uint32_t cMulticastRxSaeas = 5;
    static constexpr std::uint32_t cLogCapacity = 2000;

    Composer() = delete;

    // Completes when the window content is set. Failures are not caught: they reach the
    // caller, whose unhandled-error handling shows them.
    static Vt::Lib::Task<std::shared_ptr<Composition>> Initialise(CompositionOptions options,
                                                                  IShellWindow& window);
};

} // namespace ToberController
