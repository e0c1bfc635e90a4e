/*
 * Stands in for preset storage in two layers: the manager hands out the collection and the
 * settings records, and the collection holds the presets themselves. Results come back as finished
 * tasks, so a caller sees the change as soon as the call returns. The test steers failures through
 * public flags read at each call, and can flip them between calls. Writes to the collection go
 * through one replace step that keeps names unique, while the counters and logs show which
 * requests were made.
 */
#pragma once
// The product's stored presets and the preset manager in memory, keeping the store's contract:
// name order, one preset per name, a failed store leaves the stored presets as they were. The
// manager hands out one settings record in memory per device id and records what it was asked.
#include "support/MemoryStorage.h"
#include "vt/device/models/IPresetCollection.h"
#include "vt/device/models/IPresetManager.h"
#include "vt/device/models/impl/Preset.h"
#include "vt/device/models/protocol/Presets.h"
#include "vt/lib/SortedObservableCollection.h"

#include <map>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

namespace TestSupport
{

// A product's preset factory with no parts of its own.
class FakePresetFactory final : public Vt::Device::Models::IPresetFactory
{
public:
    explicit FakePresetFactory(std::string productName = "TARNA") : m_name(std::move(productName)) {}

    std::shared_ptr<Vt::Device::Models::IPreset> CreateEmpty() const override
    {
        return std::make_shared<Vt::Device::Models::Impl::Preset>();
    }
    std::string ProductName() const override { return m_name; }
    std::uint32_t Version() const override { return 1; }
    std::span<const Vt::Device::Models::PresetDescriptor> Descriptors() const override { return {}; }

private:
    std::string m_name;
};

class FakePresetCollection final : public Vt::Device::Models::IPresetCollection
{
public:
    using PresetPtr = std::shared_ptr<Vt::Device::Models::IPreset>;

    // Returns the int of CompareTo rather than a less-than bool, so it cannot be handed to
    // std::sort or std::set as it is.
    struct ByName
    {
        int operator()(const PresetPtr& a, const PresetPtr& b) const { return a->CompareTo(*b); }
    };

    const Vt::Lib::IReadOnlyObservableCollection<PresetPtr>& Presets() const override { return presets; }
    std::span<const Vt::Device::Models::PresetDescriptor> Descriptors() const override
    {
        return Vt::Device::Models::Protocol::Presets::presetDescriptors;
    }
    const std::shared_ptr<Vt::Device::Models::IPresetFactory>& PresetFactory() const override
    {
        return m_factory;
    }

    Vt::Lib::Task<bool> Add(PresetPtr preset) override
    {
        // Tested before anything is touched, so a failed store changes neither the presets nor the
        // count.
        if (failStores)
            return Vt::Lib::Task<bool>::FromResult(false);
        Replace(std::move(preset));
        ++stores;
        return Vt::Lib::Task<bool>::FromResult(true);
    }
    // Takes effect even while failStores is set, and is not counted in stores.
    void Update(PresetPtr preset) override { Replace(std::move(preset)); }
    Vt::Lib::Task<bool> AddMarked(std::span<const PresetPtr> marked) override
    {
        if (failStores)
            return Vt::Lib::Task<bool>::FromResult(false);
        // Unmarked presets are skipped. If two marked ones share a name, the later one wins.
        for (const auto& p : marked)
        {
            if (p->IsMarked())
                Replace(p);
        }
        // One count for the whole batch: three presets with two marked raise stores by 1, and so
        // does a batch with none marked.
        ++stores;
        return Vt::Lib::Task<bool>::FromResult(true);
    }
    Vt::Lib::Task<bool> DeleteMarked() override
    {
        if (failStores)
            return Vt::Lib::Task<bool>::FromResult(false);
        presets.RemoveAll([](const PresetPtr& p) { return p->IsMarked(); });
        ++stores;
        return Vt::Lib::Task<bool>::FromResult(true);
    }
    void UnmarkAll() override
    {
        for (const auto& p : presets)
            p->SetMarked(false);
    }
    // The name must match exactly, including case; null when no preset has it.
    PresetPtr Get(std::string_view name) const override
    {
        for (const auto& p : presets)
        {
            if (p->Name() == name)
                return p;
        }
        return nullptr;
    }

    // Stores a preset of that name: an audio settings part and a channel names part (four
    // empty names).
    PresetPtr Put(const std::string& name)
    {
        // Goes straight to Replace, so a test can fill the collection while failStores is set and
        // without moving the stores count.
        auto p = std::make_shared<Vt::Device::Models::Impl::Preset>(
            name, std::vector<std::uint8_t>{0, 0, 1, 0, 1, 2, 2, 0, 1, 0, 1, 0, 0, 0, 0, 0});
        Replace(p);
        return p;
    }

    Vt::Lib::SortedObservableCollection<PresetPtr, ByName> presets;
    bool failStores = false;
    int stores = 0;

private:
    void Replace(PresetPtr preset)
    {
        // The name is taken before the preset is moved into the list. Since the parameter holds
        // its own reference, a preset that is already stored survives the removal and is added
        // again, which also places it anew in the sort order.
        const auto name = preset->Name();
        presets.RemoveAll([&](const PresetPtr& p) { return p->Name() == name; });
        presets.Add(std::move(preset));
    }

    std::shared_ptr<Vt::Device::Models::IPresetFactory> m_factory = std::make_shared<FakePresetFactory>();
};

class FakePresetManager final : public Vt::Device::Models::IPresetManager
{
public:
    using PresetPtr = std::shared_ptr<Vt::Device::Models::IPreset>;

    // Null when the files cannot be had (the store has logged why).
    Vt::Lib::Task<std::shared_ptr<Vt::Common::Models::IStorage>>
    GetSettingsStorage(const std::string& deviceId) override
    {
        // Logged before the failure test, so a refused request shows up in asked too.
        asked.push_back("settings " + deviceId);
        if (failFiles)
            return Vt::Lib::Task<std::shared_ptr<Vt::Common::Models::IStorage>>::FromResult(nullptr);
        // The first request for an id creates its record and later ones get the same object, so
        // settings written through one handle are seen through the next. A refused request creates
        // no entry.
        auto& storage = storages[deviceId];
        if (!storage)
            storage = std::make_shared<MemoryStorage>();
        return Vt::Lib::Task<std::shared_ptr<Vt::Common::Models::IStorage>>::FromResult(storage);
    }
    Vt::Lib::Task<std::shared_ptr<Vt::Device::Models::IPresetCollection>>
    GetProductPresets(std::shared_ptr<Vt::Device::Models::IPresetFactory> factory) override
    {
        // The factory is used at once and must not be null.
        asked.push_back("presets " + factory->ProductName());
        factories.push_back(factory);
        // noPresets refuses the presets alone, while failFiles refuses the settings storage as
        // well.
        return Vt::Lib::Task<std::shared_ptr<Vt::Device::Models::IPresetCollection>>::FromResult(
            failFiles || noPresets ? nullptr : collection);
    }
    Vt::Lib::Task<> ExportMarked(std::shared_ptr<Vt::Device::Models::IPresetCollection> collection,
                                 Platform::StorageFile file) override
    {
        // Holds the names of the latest export, not a running total. The parameter hides the
        // member of the same name, so the names come from the collection passed in.
        exported.clear();
        for (const auto& p : collection->Presets().Items())
        {
            if (p->IsMarked())
                exported.push_back(p->Name());
        }
        exportedTo = file.Path();
        return Vt::Lib::Task<>::Completed();
    }
    // Appends fileContents; fails with importError when set (leaving the list empty).
    Vt::Lib::Task<> Import(std::vector<PresetPtr>& presets, Platform::StorageFile,
                           std::shared_ptr<Vt::Device::Models::IPresetFactory>) override
    {
        // With one preset already in the list and two in fileContents, success leaves three. On
        // failure the clear below also drops the one the caller had, and the error travels in the
        // task instead of being thrown here.
        presets.insert(presets.end(), fileContents.begin(), fileContents.end());
        if (!importError.empty())
        {
            presets.clear();
            return Vt::Lib::Task<>::FromException(std::make_exception_ptr(std::runtime_error(importError)));
        }
        return Vt::Lib::Task<>::Completed();
    }

    std::vector<std::string> asked;
    std::map<std::string, std::shared_ptr<MemoryStorage>> storages;
    std::vector<std::shared_ptr<Vt::Device::Models::IPresetFactory>> factories;
    std::shared_ptr<FakePresetCollection> collection = std::make_shared<FakePresetCollection>();
    bool noPresets = false;
    bool failFiles = false;

    // Import copies the pointers, so repeated imports share the same preset objects and a mark set
    // on one shows in the next.
    std::vector<PresetPtr> fileContents;
    std::string importError;
    std::vector<std::string> exported;
    std::filesystem::path exportedTo;
};

} // namespace TestSupport
