#pragma once
// Applies the meter settings to the process-wide meter scale: once at start-up and again after
// every real change of one of the three keys, so every meter follows the settings pane at once.
#include "vt/lib/AppSettings.h"

#include <functional>
#include <string>

namespace Vt::Device::Metering
{

class Metering
{
public:
    Metering() = delete;

    // Called once at start-up, after the main frame exists. initialiseRenderers readies the bar
    // and arc meter renderers of the view layer (which this Qt-free library cannot name); it may
    // be empty.
    static void Initialise(Vt::Lib::AppSettings::ISetter& setter,
                           const std::function<void()>& initialiseRenderers = {});

    // The handler of the settings store's change event.
    static void AppSettings_OnChanged(const std::string& key);
};

} // namespace Vt::Device::Metering
