// The TarnD's entry points: what Create builds from a descriptor and the preset store, and which
// device model CreateDevice chooses.
#include "devices/tarnd/Controller.h"

#include "TarnDPanelFixture.h"
#include "devices/tarnd/views/operation/ChannelPair.h"
#include "devices/tarnd/views/operation/Function.h"
#include "devices/tarnd/views/operation/PairViews.h"
#include "support/FakePresetStore.h"
#include "vt/controls/meters/DualBarMeter.h"
#include "vt/device/viewmodels/ViewType.h"
#include "vt/device/views/DevicePanel.h"

#include <gtest/gtest.h>

namespace TarnDTests
{
namespace
{

using TestSupport::MemoryStorage;
using Vt::Device::ViewModels::ToViewId;
using Vt::Device::ViewModels::ViewType;

// The host name is also the key under which the store is asked for the device's settings, so a
// test that stores settings must use the same string. The variant decides which device model is
// built.
std::shared_ptr<TestSupport::FakeDeviceDescriptor> Descriptor(std::uint32_t variant)
{
    auto descriptor = std::make_shared<TestSupport::FakeDeviceDescriptor>();
    descriptor->m_productInfo = TarnDProduct();
    descriptor->m_variantId = variant;
    descriptor->m_hostName = "tarnd-0a1b2c";
    descriptor->m_friendlyName = "Stage Rack";
    descriptor->m_dfuVersion = 0x2100;
    descriptor->m_isFake = true;
    return descriptor;
}

TEST(TarnDControllerTest, CreateBuildsThePanelFromTheStoredSettingsWithTheTarnDsPresetParts)
{
    // The storage has to be in place before Create runs, because the settings are asked for during
    // that call.
    auto store = std::make_shared<TestSupport::FakePresetManager>();
    store->storages["tarnd-0a1b2c"] = std::make_shared<MemoryStorage>();
    store->storages["tarnd-0a1b2c"]->SetTail({1, 1, 1, 0, 1}); // narrow, names, controls, outputs only
    auto descriptor = Descriptor(1);
    auto task = Devices::TarnD::Controller::Create(descriptor, store, {});
    // The fake store lets the task finish inside the call, so no event loop is pumped before
    // reading the result.
    ASSERT_TRUE(task.IsCompleted());
    auto controller = task.Result();
    ASSERT_NE(controller, nullptr);
    // The order counts too: settings by host name first, then presets by product id.
    EXPECT_EQ(store->asked, (std::vector<std::string>{"settings tarnd-0a1b2c", "presets TARND"}));
    const auto parts = store->factories.at(0)->Descriptors();
    ASSERT_EQ(parts.size(), 2u);
    EXPECT_EQ(parts[0].name, "Input choices");
    EXPECT_EQ(parts[1].name, "Input settings");
    EXPECT_EQ(controller->DeviceDescriptor(), descriptor);
    EXPECT_EQ(controller->ViewDescriptor().viewType, ToViewId(ViewType::DevicePanel));

    // The window has no parent, so this pointer owns it; declared after the controller, it is
    // destroyed before it.
    std::unique_ptr<QWidget> window(controller->ViewFactory().CreateView(controller->ViewDescriptor()));
    auto* panel = qobject_cast<Vt::Device::Views::DevicePanel*>(window.get());
    ASSERT_NE(panel, nullptr);
    window->resize(1600, 600);
    window->show();
    auto* page = qobject_cast<Devices::TarnD::Views::Operation::Function*>(panel->FunctionPage());
    ASSERT_NE(page, nullptr);
    ASSERT_EQ(page->Pairs().size(), 8u);
    // No status has been fed to the device, so pair 0 still shows its starting view, analogue with
    // two separate channels.
    auto* view =
        dynamic_cast<Devices::TarnD::Views::Operation::AnalogueDual*>(page->Pairs()[0]->ChannelView());
    ASSERT_NE(view, nullptr);
    const auto& left = view->Elements().At(0);
    // The stored flags show up here: a name field exists, and of the two meter groups only B, the
    // outputs, is built.
    EXPECT_NE(left.chNameI, nullptr);
    ASSERT_NE(left.meters, nullptr);
    EXPECT_FALSE(left.meters->HasGroupA());
    EXPECT_TRUE(left.meters->HasGroupB());
    controller->Close();
}

TEST(TarnDControllerTest, PresetsThatCannotBeHadFailTheOpen)
{
    auto store = std::make_shared<TestSupport::FakePresetManager>();
    store->noPresets = true;
    // Create does not throw itself; the failure is kept in the completed task and comes out of
    // Result.
    auto task = Devices::TarnD::Controller::Create(Descriptor(1), store, {});
    ASSERT_TRUE(task.IsCompleted());
    EXPECT_THROW(task.Result(), std::runtime_error);
}

TEST(TarnDControllerTest, CreateDeviceTakesTheOldFirmwaresModelForVariantZero)
{
    const auto legacy = Devices::TarnD::Controller::CreateDevice(Descriptor(0), {});
    // Both models come back through a common base pointer, so the cast is what tells them apart.
    EXPECT_NE(std::dynamic_pointer_cast<LegacyDevice>(legacy), nullptr);
    EXPECT_TRUE(legacy->DeviceInfo().IsLegacyPresets());
    // CreateDevice only builds the device and leaves it stopped.
    EXPECT_FALSE(legacy->IsRunning());
    // Only variant 0 means old firmware; 7 shows that a number other than 1 also gets the current
    // model.
    for (std::uint32_t variant : {1u, 7u})
    {
        const auto current = Devices::TarnD::Controller::CreateDevice(Descriptor(variant), {});
        EXPECT_NE(std::dynamic_pointer_cast<CurrentDevice>(current), nullptr) << variant;
        EXPECT_FALSE(current->DeviceInfo().IsLegacyPresets());
        EXPECT_EQ(current->DeviceInfo().NumDanteTxChannels(), 16u);
    }
    // The descriptor's demonstration flag and friendly name must reach the device's identity.
    const auto demo = Devices::TarnD::Controller::CreateDevice(Descriptor(1), {});
    EXPECT_TRUE(demo->DeviceIdentity().IsFake());
    EXPECT_EQ(demo->DeviceIdentity().FriendlyName(), "Stage Rack");
}

} // namespace
} // namespace TarnDTests
