/*
 * Holds one device's settings in public fields that a test can preset or inspect directly,
 * bypassing the setters and the count. Password and access changes count as saves by themselves,
 * whereas changes to the favourites do not until Save is called.
 */
#pragma once
// Per-device settings in memory, counting saves.
#include "vt/device/models/IBasicSettings.h"
#include "vt/lib/SortedObservableCollection.h"

#include <functional>

namespace TestSupport
{

class FakeSettings final : public Vt::Device::Models::IBasicSettings
{
public:
    const std::string& Password() const override { return password; }
    void SetPassword(const std::string& value) override
    {
        // Setting the value it already has is not counted as a save.
        if (value == password)
            return;
        password = value;
        ++saves;
    }
    bool DesiredExclusiveAccess() const override { return exclusive; }
    void SetDesiredExclusiveAccess(bool value) override
    {
        if (value == exclusive)
            return;
        exclusive = value;
        ++saves;
    }
    const Vt::Lib::IReadOnlyObservableCollection<std::string>& FavouritePresetNames() const override
    {
        return favourites;
    }
    bool AddFavouritePresetName(const std::string& name) override
    {
        // The limit is in bytes: a name of 250 is accepted, one of 251 is refused. A duplicate is
        // refused too.
        if (name.size() > 250 || favourites.Contains(name))
            return false;
        favourites.Add(name);
        return true;
    }
    bool RemoveFavouritePresetName(const std::string& name) override { return favourites.Remove(name); }
    bool IsFavourite(const std::string& name) const override { return favourites.Contains(name); }
    Vt::Lib::Task<bool> Save() override
    {
        // Runs before the count goes up, so the first call sees saves still at 0 if no setter has
        // counted.
        if (onSave)
            onSave();
        ++saves;
        return Vt::Lib::Task<bool>::FromResult(true);
    }

    std::string password;
    bool exclusive = false;
    Vt::Lib::SortedObservableCollection<std::string> favourites;
    int saves = 0;
    std::function<void()> onSave; // called as Save begins
};

} // namespace TestSupport
