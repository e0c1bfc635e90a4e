#pragma once
// Favourites name presets of the device's product. One naming no stored preset (left by an end
// between the two files' writes, or a preset removed elsewhere) is dropped when the device
// opens, with one log line each; nothing is dropped while the presets are not all known (a
// presets file not read whole, or presets kept in memory only).
#include "vt/device/models/IBasicSettings.h"
#include "vt/device/models/IPresetCollection.h"

#include <string>

namespace Vt::Device::Models::Impl
{

class FavouriteCheck
{
public:
    FavouriteCheck() = delete;

    // owner names the settings in the log line ("dev-1.settings"); true when any was dropped
    // (the caller saves the settings).
    static bool DropUnknown(IBasicSettings& settings, const IPresetCollection& presets,
                            const std::string& owner);
};

} // namespace Vt::Device::Models::Impl
