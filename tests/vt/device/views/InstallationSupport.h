#pragma once
// One installation of the application for the view tests: its own data folder with the real
// preset store, a device (the framework's state, commands recorded) and the real presets view
// model over both. Needs a UI dispatcher: the store returns to the UI thread.
#include "PresetTestSupport.h"
#include "ViewTestSupport.h"
#include "app/core/models/impl/PresetManager.h"
#include "platform/ApplicationData.h"
#include "support/FakePresetStore.h"
#include "support/FakeSettings.h"
#include "support/MemorySettings.h"
#include "vt/common/Defs.h"
#include "vt/common/models/impl/LocalStorage.h"
#include "vt/device/viewmodels/impl/PresetsVm.h"

#include <QTest>

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace DeviceViewTests
{

class Installation
{
public:
    explicit Installation(const std::filesystem::path& root, const DeviceChoices& choices = {})
        : manager(std::make_shared<ToberController::Models::Impl::PresetManager>(
              std::make_shared<Vt::Common::Models::Impl::LocalStorage>(
                  std::string(Vt::Common::Defs::LocalStorageStamp), Vt::Common::Defs::LocalStorageVersion,
                  std::make_shared<Platform::ApplicationData>(
                      root / "ToberController", std::make_shared<Platform::MemorySettings>())))),
          device(std::make_shared<FakeDevice>(choices))
    {
        auto collection =
            Await(manager->GetProductPresets(std::make_shared<TestSupport::FakePresetFactory>()));
        presets =
            std::make_shared<Vt::Device::ViewModels::Impl::PresetsVm>(manager, collection, settings, device);
    }

    template <typename T> static T Await(const Vt::Lib::Task<T>& task)
    {
        EXPECT_TRUE(QTest::qWaitFor([&] { return task.IsCompleted(); }, 5000));
        return task.Result();
    }

    void Create(const std::string& name)
    {
        device->createResult = MakePreset(name);
        ASSERT_TRUE(Await(presets->CreatePreset(name)));
    }

    std::vector<std::string> Stored() const
    {
        std::vector<std::string> names;
        for (const auto& preset : presets->Presets().Items())
            names.push_back(preset->Name());
        return names;
    }

    std::shared_ptr<ToberController::Models::Impl::PresetManager> manager;
    std::shared_ptr<TestSupport::FakeSettings> settings = std::make_shared<TestSupport::FakeSettings>();
    std::shared_ptr<FakeDevice> device;
    std::shared_ptr<Vt::Device::ViewModels::Impl::PresetsVm> presets;
};

} // namespace DeviceViewTests
