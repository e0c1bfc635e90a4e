/*
 * Removes the favourites that no stored preset answers to, but only when the preset collection was
 * read whole and reports no store failure, since a missing name proves nothing otherwise.
 */
#include "vt/device/models/impl/FavouriteCheck.h"

#include "vt/lib/Logger.h"
#include "vt/lib/TextEscape.h"

#include <vector>

namespace Vt::Device::Models::Impl
{

bool FavouriteCheck::DropUnknown(IBasicSettings& settings, const IPresetCollection& presets,
                                 const std::string& owner)
{
    if (!presets.IsReadWhole() || !presets.StoreFailure().empty())
        return false;
    // Gathered first and removed in a second loop, so the list of favourites is not altered while
    // it is being walked.
    std::vector<std::string> unknown;
    for (const std::string& name : settings.FavouritePresetNames().Items())
    {
        if (!presets.Get(name))
            unknown.push_back(name);
    }
    for (const std::string& name : unknown)
    {
        settings.RemoveFavouritePresetName(name);
        Vt::Lib::Logger::Log(owner + ": dropped the favourite \"" + Vt::Lib::TextEscape::Inert(name) +
                             "\", no stored preset has that name");
    }
    return !unknown.empty();
}

} // namespace Vt::Device::Models::Impl
