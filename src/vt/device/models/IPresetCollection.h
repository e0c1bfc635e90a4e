#pragma once
// A product's stored presets, shared by every open panel of that product. Implemented by the
// application shell's preset store. UI thread.
#include "vt/device/models/IPreset.h"
#include "vt/device/models/IPresetFactory.h"
#include "vt/device/models/PresetDescriptor.h"
#include "vt/lib/IReadOnlyObservableCollection.h"
#include "vt/lib/Task.h"

#include <memory>
#include <span>
#include <string>
#include <string_view>

namespace Vt::Device::Models
{

class IPresetCollection
{
public:
    virtual ~IPresetCollection() = default;

    // In name order.
    virtual const Vt::Lib::IReadOnlyObservableCollection<std::shared_ptr<IPreset>>& Presets() const = 0;
    // The framework's parts, then the product's own.
    virtual std::span<const PresetDescriptor> Descriptors() const = 0;
    virtual const std::shared_ptr<IPresetFactory>& PresetFactory() const = 0;
    // Replaces every preset of the same name (exact comparison) and stores the collection; the
    // task tells whether it was stored.
    virtual Vt::Lib::Task<bool> Add(std::shared_ptr<IPreset> preset) = 0;
    // Replaces the preset that sorts equal to it, in place; stores nothing.
    virtual void Update(std::shared_ptr<IPreset> preset) = 0;
    // Adds every marked one of the presets as Add does, then stores once.
    virtual Vt::Lib::Task<bool> AddMarked(std::span<const std::shared_ptr<IPreset>> presets) = 0;
    virtual Vt::Lib::Task<bool> DeleteMarked() = 0;
    virtual void UnmarkAll() = 0;
    // The first preset of exactly that name, or null.
    virtual std::shared_ptr<IPreset> Get(std::string_view name) const = 0;
    // Why the collection as it is now is not on disk (empty: it is); after Add and the others.
    virtual std::string StoreFailure() const { return {}; }
    // Whether every preset of its file was read (false: some are kept aside, unread).
    virtual bool IsReadWhole() const { return true; }
};

} // namespace Vt::Device::Models
