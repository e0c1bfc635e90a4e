/*
 * Sets up preset tests from the bottom: NewStore opens a preset manager on files under m_dir, and
 * PresetsOf asks it for the TarnD's collection and builds a loaded view model over it. The store
 * answers through tasks, so results go through Await. All stores of one fixture share a folder,
 * while m_collection holds only the collection fetched last.
 */
#pragma once
// What the TarnD preset tests over loopback share: the product's row, a preset store in a
// folder of the test's own and the presets view model a device's presets box holds over it.
#include "app/core/models/impl/PresetManager.h"
#include "devices/tarnd/models/PresetParts.h"
#include "support/FakeSettings.h"
#include "support/LoopbackDeviceFixture.h"
#include "support/MemorySettings.h"
#include "support/TempDir.h"
#include "vt/common/Defs.h"
#include "vt/common/models/impl/LocalStorage.h"
#include "vt/device/models/impl/PresetFactory.h"
#include "vt/device/viewmodels/impl/PresetsVm.h"
#include "vt/products/ProductIds.h"
#include "vt/products/ProductTable.h"

#include <memory>
#include <string>

namespace TarnDTests
{

// Returns null when the table has no such row, and PresetsOf passes the result on unchecked.
inline std::shared_ptr<const Vt::Products::IProductInfo> TarnD()
{
    for (const auto& row : Vt::Products::ProductTable::CreateRows())
    {
        if (row->ProductId() == Vt::Products::ProductIds::TarnD)
            return row;
    }
    return nullptr;
}

class PresetLoopbackFixture : public TestSupport::LoopbackDeviceFixture
{
protected:
    using PresetManager = ToberController::Models::Impl::PresetManager;
    using PresetsVm = Vt::Device::ViewModels::Impl::PresetsVm;

    template <typename T> T Await(const Vt::Lib::Task<T>& task)
    {
        // EXPECT rather than ASSERT, since ASSERT cannot be used in a function that returns a
        // value; after a timeout Result is still called.
        EXPECT_TRUE(PumpUntil([&] { return task.IsCompleted(); }));
        return task.Result();
    }

    std::shared_ptr<PresetManager> NewStore()
    {
        // The settings object is new on each call, so only what lies in the folder can carry over
        // from one store to the next.
        return std::make_shared<PresetManager>(std::make_shared<Vt::Common::Models::Impl::LocalStorage>(
            std::string(Vt::Common::Defs::LocalStorageStamp), Vt::Common::Defs::LocalStorageVersion,
            std::make_shared<Platform::ApplicationData>(m_dir.Path() / "ToberController",
                                                        std::make_shared<Platform::MemorySettings>())));
    }

    // The product's presets in store; their collection is kept in m_collection.
    std::unique_ptr<PresetsVm> PresetsOf(const std::shared_ptr<PresetManager>& store)
    {
        auto factory = std::make_shared<Vt::Device::Models::Impl::PresetFactory>(
            TarnD(), Devices::TarnD::Models::cPresetParts);
        m_collection = Await(store->GetProductPresets(factory));
        auto vm = std::make_unique<PresetsVm>(store, m_collection, m_settings, m_device);
        vm->OnViewLoaded();
        return vm;
    }

    // Declared first, so it is destroyed after the settings and the collection below.
    Platform::TempDir m_dir;
    std::shared_ptr<TestSupport::FakeSettings> m_settings = std::make_shared<TestSupport::FakeSettings>();
    std::shared_ptr<Vt::Device::Models::IPresetCollection> m_collection;
};

} // namespace TarnDTests
