// The design's parts put together by the kit's panel builder, as the entry point will: the
// settings record restored from the store, the model's device and preset parts, the control
// view model, and the function factory making the model's operation page.
#include "vt/device/controllers/impl/PanelBuilder.h"
#include "devices/brennic/Controller.h"
#include "devices/brennic/DeviceDefs.h"
#include "devices/brennic/models/impl/Device.h"
#include "devices/brennic/viewmodels/operation/impl/FunctionVm.h"
#include "devices/compactunits/viewmodels/impl/ControlVm.h"
#include "devices/compactunits/viewmodels/impl/FunctionVmFactory.h"
#include "support/FakeDeviceDescriptor.h"
#include "support/FakePresetStore.h"
#include "support/FakeProductInfo.h"

#include <gtest/gtest.h>

namespace
{

namespace Cu = Devices::CompactUnits;
using Functions =
    Cu::ViewModels::Impl::FunctionVmFactory<Devices::Brennic::ViewModels::Operation::Impl::FunctionVm>;

// The views' part, which this Qt-free test leaves out.
struct NoViews
{
    NoViews(std::shared_ptr<Functions> f, std::shared_ptr<Cu::ViewModels::Impl::ControlVm> c)
        : functions(std::move(f)), controlVm(std::move(c))
    {
    }
    std::shared_ptr<Functions> functions;
    std::shared_ptr<Cu::ViewModels::Impl::ControlVm> controlVm;
};

using Defs = Devices::Brennic::DeviceDefs;
using Builder =
    Vt::Device::Controllers::Impl::PanelBuilder<Cu::Models::Impl::DeviceSettingsOf<Defs::HasNarrowChannels>,
                                                Cu::Models::Impl::Device, Cu::ViewModels::Impl::ControlVm,
                                                Functions, NoViews>;

TEST(CompactPanelBuilderTest, BrennicsPanelFromItsStoredSettings)
{
    auto descriptor = std::make_shared<TestSupport::FakeDeviceDescriptor>();
    descriptor->m_productInfo = std::make_shared<TestSupport::FakeProductInfo>();
    descriptor->m_hostName = "brennic-desk";
    auto store = std::make_shared<TestSupport::FakePresetManager>();
    store->storages["brennic-desk"] = std::make_shared<TestSupport::MemoryStorage>();
    store->storages["brennic-desk"]->SetTail({1, 1}); // narrow strips, microphone panel open

    Builder::Makers makers{.device = [](const Builder::DescriptorPtr& d)
                           { return Devices::Brennic::Controller::CreateDevice(d, {}); },
                           .presetParts = Defs::PresetParts};
    auto task = Builder::Build(descriptor, store, std::move(makers));
    ASSERT_TRUE(task.IsCompleted());
    const auto panel = task.Result();

    auto& options = panel.controlVm->DisplayOptionsVm();
    EXPECT_EQ(options.DisplayOptions(), Cu::ViewModels::DisplayOptions::Narrow);
    EXPECT_TRUE(options.IsMicPanelOpen());
    ASSERT_EQ(store->factories.size(), 1u);
    ASSERT_EQ(store->factories[0]->Descriptors().size(), 2u);
    EXPECT_EQ(store->factories[0]->Descriptors()[0].name, "Mic input");

    const auto page = panel.viewFactory->functions->CreateOperatingVm(options);
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(page->ChannelVms().size(), 4u);
    EXPECT_TRUE(page->MicInputVm().IsMicPanelOpen());
}

} // namespace
