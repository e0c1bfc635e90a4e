#pragma once
// What the application keeps for each device it has opened: the password the user gave it, the
// wish for exclusive access and the favourite presets.
#include "vt/lib/IReadOnlyObservableCollection.h"
#include "vt/lib/Task.h"

#include <string>

namespace Vt::Device::Models
{

class IBasicSettings
{
public:
    virtual ~IBasicSettings() = default;

    virtual const std::string& Password() const = 0;
    // Longer than 250 characters, or equal to the current one: nothing happens. Otherwise it is
    // stored and a save is started.
    virtual void SetPassword(const std::string& password) = 0;
    virtual bool DesiredExclusiveAccess() const = 0;
    // A change is stored and a save is started.
    virtual void SetDesiredExclusiveAccess(bool exclusive) = 0;
    // Sorted; at most 1000 names of at most 250 characters, no two equal.
    virtual const Vt::Lib::IReadOnlyObservableCollection<std::string>& FavouritePresetNames() const = 0;
    // False, changing nothing, for a name too long, a full list or a name already there. Does
    // not save: the caller calls Save.
    virtual bool AddFavouritePresetName(const std::string& name) = 0;
    virtual bool RemoveFavouritePresetName(const std::string& name) = 0;
    virtual bool IsFavourite(const std::string& name) const = 0;
    // Stores the whole record; false without a storage or when the storage fails.
    virtual Vt::Lib::Task<bool> Save() = 0;
};

} // namespace Vt::Device::Models
