// A TarnA preset from end to end: made from the unit over loopback, kept in the real preset store,
// read back by another start of the program and applied to the unit through the presets view
// model, with the product's own part count.
#include "app/core/models/impl/PresetManager.h"
#include "devices/tarninputs/InputUnitModels.h"
#include "support/FakeSettings.h"
#include "support/LoopbackDeviceFixture.h"
#include "support/MemorySettings.h"
#include "support/TempDir.h"
#include "vt/common/Defs.h"
#include "vt/common/models/impl/LocalStorage.h"
#include "vt/device/models/InvalidDataError.h"
#include "vt/device/models/impl/Preset.h"
#include "vt/device/viewmodels/impl/PresetsVm.h"

#include <gtest/gtest.h>

namespace
{

using namespace TestSupport;
using ToberController::Models::Impl::PresetManager;
using Vt::Device::ViewModels::Impl::PresetsVm;

// One start of the program: its preset store over the data folder.
std::shared_ptr<PresetManager> StoreAt(const std::filesystem::path& root)
{
    return std::make_shared<PresetManager>(std::make_shared<Vt::Common::Models::Impl::LocalStorage>(
        std::string(Vt::Common::Defs::LocalStorageStamp), Vt::Common::Defs::LocalStorageVersion,
        std::make_shared<Platform::ApplicationData>(root / "ToberController",
                                                    std::make_shared<Platform::MemorySettings>())));
}

class TarnAPresetLoopbackTest : public LoopbackDeviceFixture
{
protected:
    void SetUp() override
    {
        SimulatedDeviceConfig config;
        config.numRxChannels = 0;
        config.numTxChannels = 2;
        config.statusBlockSize = 12;
        StartSimulatedDevice(config);
        SetDevice(std::make_shared<InputUnitTests::TarnADevice>(SimulatedIdentity(), SharedHub()));
        m_device->Start();
        ASSERT_TRUE(PollAndAnswer());
    }

    template <typename T> T Await(const Vt::Lib::Task<T>& task)
    {
        EXPECT_TRUE(PumpUntil([&] { return task.IsCompleted(); }));
        return task.Result();
    }

    std::unique_ptr<PresetsVm> PresetsOf(const std::shared_ptr<PresetManager>& store)
    {
        auto factory = std::make_shared<InputUnitTests::InputUnitPresets>(
            std::make_shared<TestSupport::FakeProductInfo>());
        auto vm = std::make_unique<PresetsVm>(store, Await(store->GetProductPresets(factory)), m_settings,
                                              m_device);
        vm->OnViewLoaded();
        return vm;
    }

    Platform::TempDir m_dir;
    std::shared_ptr<FakeSettings> m_settings = std::make_shared<FakeSettings>();
};

TEST_F(TarnAPresetLoopbackTest, APresetOfTheUnitIsStoredAndAppliedWithItsTwoParts)
{
    auto unit = m_sim->UnitSettings();
    unit.adc = 1;
    m_sim->SetUnitSettings(unit);
    m_sim->SetChannelName(false, 0, "Kick");
    ASSERT_TRUE(SyncReports());
    ASSERT_TRUE(Await(PresetsOf(StoreAt(m_dir.Path()))->CreatePreset("Show")));

    auto vm = PresetsOf(StoreAt(m_dir.Path()));
    const auto show = vm->Find("Show");
    ASSERT_NE(show, nullptr) << "kept by the store";
    vm->SetSelectedPreset(show);
    auto& parts = vm->SelectedPresetVm();
    ASSERT_EQ(parts.Parts().size(), 2u);
    EXPECT_EQ(parts.Parts()[0].name, "Audio settings");
    EXPECT_EQ(parts.Parts()[1].name, "Channel names");

    auto applied = parts.Apply(0b11);
    ASSERT_TRUE(m_sim->WaitForReceived(SimulatedDevice::OpSetPreset, 1));
    // Audio settings {adc, dac, rate choice, clock choice}, then the transmit names as
    // length-prefixed texts padded to a word.
    const Bytes expected{0,   0,   1, 0, 1, 0,   2,   0,                          // part 0
                         1,   0,   3, 0, 4, 'K', 'i', 'c', 'k', 5, 'O', 'u', 't', // part 1
                         ' ', '2', 0};
    ASSERT_EQ(m_sim->Presets().size(), 1u);
    EXPECT_EQ(m_sim->Presets()[0], expected);
    m_sim->SendStatus();
    EXPECT_TRUE(Await(applied));
    EXPECT_EQ(vm->CurrentPreset(), show);
}

TEST_F(TarnAPresetLoopbackTest, AStoredPresetWithAPartTheProductNoLongerOffersFailsAsInvalidData)
{
    ASSERT_TRUE(SyncReports());
    auto store = StoreAt(m_dir.Path());
    auto vm = PresetsOf(store);
    // Three parts, as a demonstration unit once wrote them.
    const auto old = std::make_shared<Vt::Device::Models::Impl::Preset>(
        "Old", Bytes{0, 0, 1, 0, 0, 0, 2, 0, 1, 0, 1, 0, 0, 0, 0, 0, 2, 0, 1, 0, 8, 0, 0, 0});
    vm->SetSelectedPreset(old);
    auto applied = vm->SelectedPresetVm().Apply(0b11);
    ASSERT_TRUE(PumpUntil([&] { return applied.IsCompleted(); }));
    EXPECT_THROW(applied.Result(), Vt::Device::Models::InvalidDataError);
    ASSERT_TRUE(PollAndAnswer());
    EXPECT_EQ(m_sim->CountReceived(SimulatedDevice::OpSetPreset), 0u) << "nothing reaches the unit";
}

} // namespace
