/*
 * Creates the settings store on first use and keeps it, with its container, in one mutex-guarded
 * set of globals. Store builds the container and then the setter over it; Initialise goes through
 * Store and hands the setter out once. UseContainer therefore has to come before either.
 */
#include "vt/lib/AppSettings.h"

#include "platform/JsonSettingsFile.h"
#include "vt/lib/Logger.h"

#include <mutex>

namespace Vt::Lib
{

namespace Detail
{

void ThrowSettingError(std::string_view key)
{
    throw std::logic_error("setting \"" + std::string(key) + "\" is not registered with this type");
}

} // namespace Detail

namespace
{

struct Globals
{
    std::mutex mutex;
    std::shared_ptr<Platform::LocalSettings> container;
    std::unique_ptr<AppSettings::ISetter> settings;
    bool isInitialised = false;
};

Globals& TheGlobals()
{
    static Globals s_globals;
    return s_globals;
}

} // namespace

AppSettings::ChangedEvent& AppSettings::OnChanged()
{
    static ChangedEvent s_onChanged;
    return s_onChanged;
}

AppSettings::ISetter& AppSettings::Store()
{
    Globals& g = TheGlobals();
    std::lock_guard lock(g.mutex);
    if (!g.settings)
    {
        if (!g.container)
        {
            g.container = std::make_shared<Platform::JsonSettingsFile>(
                Platform::JsonSettingsFile::DefaultPath(),
                [](const std::string& line) { Logger::Log(line); });
        }
        g.settings = std::make_unique<ISetter>(g.container, OnChanged());
    }
    return *g.settings;
}

AppSettings::ISetter& AppSettings::Initialise()
{
    // Store locks the same non-recursive mutex, so it has to return before the lock below is
    // taken.
    ISetter& settings = Store();
    Globals& g = TheGlobals();
    std::lock_guard lock(g.mutex);
    if (g.isInitialised)
        throw std::logic_error("AppSettings::Initialise");
    g.isInitialised = true;
    return settings;
}

void AppSettings::UseContainer(std::shared_ptr<Platform::LocalSettings> container)
{
    Globals& g = TheGlobals();
    std::lock_guard lock(g.mutex);
    // An existing setter already holds its container, so a replacement would never reach it.
    if (g.settings)
        throw std::logic_error("AppSettings::UseContainer after first use");
    g.container = std::move(container);
}

void AppSettings::ResetForTesting(std::shared_ptr<Platform::LocalSettings> container)
{
    Globals& g = TheGlobals();
    std::lock_guard lock(g.mutex);
    g.container = std::move(container);
    // This destroys the previous setter, so references to it must not be used afterwards.
    // Subscribers of OnChanged stay, as the event is not replaced.
    g.settings = std::make_unique<ISetter>(g.container, OnChanged());
    g.isInitialised = false;
}

} // namespace Vt::Lib
