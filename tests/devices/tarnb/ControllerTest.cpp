// The input units' entry points: what Create builds from a descriptor and the preset store, and
// which device model CreateDevice chooses.
#include "devices/tarna/Controller.h"

#include "devices/tarnb/Controller.h"
#include "devices/tarnc/Controller.h"
#include "devices/tarninputs/InputUnitModels.h"
#include "devices/tarninputs/viewmodels/impl/ControlVm.h"
#include "devices/tarninputs/views/operation/Channel.h"
#include "devices/tarninputs/views/operation/Function.h"
#include "support/FakeDeviceDescriptor.h"
#include "support/FakePresetStore.h"
#include "vt/device/viewmodels/ViewType.h"
#include "vt/device/views/DevicePanel.h"
#include "vt/products/ProductIds.h"
#include "vt/products/ProductTable.h"

#include <gtest/gtest.h>

namespace TarnTests
{
namespace
{

using TestSupport::MemoryStorage;
using Vt::Device::ViewModels::ToViewId;
using Vt::Device::ViewModels::ViewType;
using Vt::Products::ProductIds;

// Builds a descriptor around the row of the real product table with this id; an id the table lacks
// leaves the product info as the fake made it. Every descriptor gets the same host name, so two of
// them describe one device.
std::shared_ptr<TestSupport::FakeDeviceDescriptor> Descriptor(std::uint32_t productId,
                                                              std::uint32_t variant = 1)
{
    auto descriptor = std::make_shared<TestSupport::FakeDeviceDescriptor>();
    for (const auto& row : Vt::Products::ProductTable::CreateRows())
    {
        if (row->ProductId() == productId)
            descriptor->m_productInfo = row;
    }
    descriptor->m_variantId = variant;
    // Settings are stored under this name, so a test that prepares a record must use it as the
    // key.
    descriptor->m_hostName = "tarn-0a1b2c";
    descriptor->m_friendlyName = "FOH Rack";
    descriptor->m_dfuVersion = 0x2100;
    descriptor->m_isFake = true;
    return descriptor;
}

// Opens a controller of the given type and hands over what its task yields. The check inside is an
// EXPECT because an ASSERT returns without a value and would not compile in a function that
// returns one.
template <typename TController>
std::shared_ptr<Vt::Device::Controllers::IController>
Open(std::shared_ptr<TestSupport::FakeDeviceDescriptor> descriptor,
     std::shared_ptr<TestSupport::FakePresetManager> store)
{
    auto task = TController::Create(std::move(descriptor), std::move(store), {});
    EXPECT_TRUE(task.IsCompleted()); // everything the store gives is at hand
    return task.Result();
}

TEST(InputUnitControllerTest, CreateBuildsThePanelFromTheStoredSettings)
{
    auto store = std::make_shared<TestSupport::FakePresetManager>();
    store->storages["tarn-0a1b2c"] = std::make_shared<MemoryStorage>();
    // The bytes are narrow, names, controls, input meters and output meters. The last one is on,
    // yet the strips below have no meters, so on these units they follow the input meters byte.
    // The record has to be in place before Create reads it.
    store->storages["tarn-0a1b2c"]->SetTail({1, 1, 1, 0, 1}); // narrow, names, controls, no meters
    auto descriptor = Descriptor(ProductIds::TarnB);
    auto controller = Open<Devices::TarnB::Controller>(descriptor, store);
    ASSERT_NE(controller, nullptr);
    // Pins the order as well as the keys: the settings are asked for by host name first, then the
    // presets by product name.
    EXPECT_EQ(store->asked, (std::vector<std::string>{"settings tarn-0a1b2c", "presets TARNB"}));
    EXPECT_TRUE(store->factories.at(0)->Descriptors().empty()) << "the framework's two parts only";
    EXPECT_EQ(controller->DeviceDescriptor(), descriptor);
    EXPECT_EQ(controller->ViewDescriptor().viewType, ToViewId(ViewType::DevicePanel));

    // CreateView returns a bare pointer that the test owns. Declared after the controller, the
    // window is destroyed before the test's reference to the controller is let go.
    std::unique_ptr<QWidget> window(controller->ViewFactory().CreateView(controller->ViewDescriptor()));
    auto* panel = qobject_cast<Vt::Device::Views::DevicePanel*>(window.get());
    ASSERT_NE(panel, nullptr);
    window->resize(1000, 460);
    window->show();
    auto* page = qobject_cast<Devices::TarnInputs::Views::Operation::Function*>(panel->FunctionPage());
    ASSERT_NE(page, nullptr);
    ASSERT_EQ(page->Strips().size(), 4u);
    EXPECT_NE(page->Strips()[0]->ChannelName(), nullptr);
    EXPECT_EQ(page->Strips()[0]->Meters(), nullptr);
    controller->Close();
}

// Both descriptors carry the same host name and no record is prepared, so the second open must
// find the one made for the first. The strips then show the built-in defaults.
TEST(InputUnitControllerTest, ANewDeviceOpensWithTheDefaultsAndTwoHostsShareOneRecord)
{
    auto store = std::make_shared<TestSupport::FakePresetManager>();
    auto first = Open<Devices::TarnA::Controller>(Descriptor(ProductIds::TarnA), store);
    auto second = Open<Devices::TarnA::Controller>(Descriptor(ProductIds::TarnA), store);
    EXPECT_EQ(store->storages.size(), 1u);
    EXPECT_TRUE(store->storages.begin()->second->bytes.empty()); // nothing written by opening

    std::unique_ptr<QWidget> window(first->ViewFactory().CreateView(first->ViewDescriptor()));
    window->show();
    auto* page = qobject_cast<Devices::TarnInputs::Views::Operation::Function*>(
        static_cast<Vt::Device::Views::DevicePanel&>(*window).FunctionPage());
    ASSERT_NE(page, nullptr);
    ASSERT_EQ(page->Strips().size(), 2u);
    EXPECT_EQ(page->Strips()[0]->ChannelName(), nullptr); // names off, controls and meters on
    EXPECT_NE(page->Strips()[0]->Controls(), nullptr);
    EXPECT_NE(page->Strips()[0]->Meters(), nullptr);
}

// The failure travels in the task: Create returns normally with a completed task, and the
// exception appears when Result is called. That is why the two are checked apart.
TEST(InputUnitControllerTest, PresetsThatCannotBeHadFailTheOpen)
{
    auto store = std::make_shared<TestSupport::FakePresetManager>();
    store->noPresets = true;
    auto task = Devices::TarnC::Controller::Create(Descriptor(ProductIds::TarnC), store, {});
    ASSERT_TRUE(task.IsCompleted());
    EXPECT_THROW(task.Result(), std::runtime_error);
}

TEST(InputUnitControllerTest, CreateDeviceChoosesTheModelByVariant)
{
    // Variant 0 selects the legacy model. CreateDevice returns the device directly and needs no
    // preset store.
    const auto legacy = Devices::TarnC::Controller::CreateDevice(Descriptor(ProductIds::TarnC, 0), {});
    EXPECT_NE(std::dynamic_pointer_cast<InputUnitTests::TarnCLegacyDevice>(legacy), nullptr);
    EXPECT_TRUE(legacy->DeviceInfo().IsLegacyPresets());
    // Both 1 and 7 give the current model, so the choice does not hang on the number 1.
    for (std::uint32_t variant : {1u, 7u})
    {
        const auto current =
            Devices::TarnC::Controller::CreateDevice(Descriptor(ProductIds::TarnC, variant), {});
        EXPECT_NE(std::dynamic_pointer_cast<InputUnitTests::TarnCDevice>(current), nullptr);
        // The cast above would also succeed for a legacy model derived from the current one; this
        // check rules that out.
        EXPECT_EQ(std::dynamic_pointer_cast<InputUnitTests::TarnCLegacyDevice>(current), nullptr);
    }
    // TarnA and TarnB know no legacy model.
    EXPECT_FALSE(Devices::TarnA::Controller::CreateDevice(Descriptor(ProductIds::TarnA, 0), {})
                     ->DeviceInfo()
                     .IsLegacyPresets());
    // Variant 0 makes no difference to this product: the device still has its four transmit
    // channels. Creating it does not start it.
    const auto tarnB = Devices::TarnB::Controller::CreateDevice(Descriptor(ProductIds::TarnB, 0), {});
    EXPECT_EQ(tarnB->DeviceInfo().NumDanteTxChannels(), 4u);
    EXPECT_FALSE(tarnB->IsRunning());

    // The identity comes from the descriptor, demo flag included; two calls give two devices.
    const auto descriptor = Descriptor(ProductIds::TarnB);
    // Has to be set before CreateDevice, whose devices are expected to report this endpoint in
    // their identity.
    descriptor->m_unicastEp0 = Vt::Common::Endpoint::Parse("127.0.0.9:41161");
    const auto a = Devices::TarnB::Controller::CreateDevice(descriptor, {});
    const auto b = Devices::TarnB::Controller::CreateDevice(descriptor, {});
    // Compares the pointers, so it proves two separate objects even though both come from one
    // descriptor.
    EXPECT_NE(a, b);
    EXPECT_TRUE(a->DeviceIdentity().IsFake());
    EXPECT_EQ(a->DeviceIdentity().FriendlyName(), "FOH Rack");
    EXPECT_EQ(a->DeviceIdentity().Ep0().ToString(), "127.0.0.9:41161");
    EXPECT_EQ(a->DeviceIdentity().DanteId(), descriptor->DanteId());
}

} // namespace
} // namespace TarnTests
