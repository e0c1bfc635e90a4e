// The Halvek panel's control view model: the dashboard's temperature text and the display
// options, over both models.
#include "devices/halvekfamily/viewmodels/impl/ControlVm.h"
#include "HalvekTestSupport.h"
#include "devices/halvekfamily/viewmodels/impl/FunctionVmFactory.h"
#include "support/FakeDeviceDescriptor.h"
#include "support/MemoryStorage.h"
#include "support/PlainProtector.h"
#include "support/PropertyLog.h"

#include <gtest/gtest.h>

namespace
{

using namespace HalvekTests;
namespace Vms = Family::ViewModels::Impl;

// Empty on purpose: each typed test is compiled once per model, and TypeParam supplies that
// model's device class, definitions and product id.
template <typename T> class HalvekControlVmTest : public ::testing::Test
{
};
using Models = ::testing::Types<HalvekModel, HalvekMxModel>;
TYPED_TEST_SUITE(HalvekControlVmTest, Models);

TYPED_TEST(HalvekControlVmTest, TheTemperatureTextFollowsTheStatus)
{
    auto station = std::make_unique<Station<TypeParam>>();
    // The view model owns the device it is given; the station keeps its own.
    auto device = std::make_shared<typename TypeParam::Device>(Identity(TypeParam::cProductId), station->hub);
    auto storage = std::make_shared<TestSupport::MemoryStorage>();
    auto settings = std::make_shared<Family::Models::Impl::DeviceSettings>(
        storage, std::make_shared<TestSupport::PlainProtector>());
    auto controlVm = std::make_shared<Vms::ControlVm>(
        device, std::make_shared<TestSupport::FakeDeviceDescriptor>(), nullptr, settings);
    TestSupport::PropertyLog log(*controlVm);
    EXPECT_EQ(controlVm->Temperature(), "") << "nothing until the first change";

    // The status section's end, rounded up to a multiple of 4. With 10 report types, say, 10 + 4 =
    // 14 becomes 16.
    const std::size_t table = (TypeParam::Defs::Layout.NumModuleReportTypes() + 4 + 3) & ~std::size_t{3};
    // The text is checked right after this returns, so the change has to reach the view model
    // within OffUi.
    const auto status = [&](std::int8_t raw)
    {
        station->OffUi(
            [&]
            {
                device->DeviceState().StatusReceiver().ParsePayload(
                    StatusPayload(station->Section().Temperature(raw), table));
            });
    };
    status(-2);
    // Raw steps are half degrees around 44: -2 gives 43.0 and 3 gives 45.5. The literal is split
    // because C is a hex digit and would be read as part of the escape before it.
    EXPECT_EQ(controlVm->Temperature(), "Temperature: 43.0\xC2\xB0"
                                        "C");
    EXPECT_EQ(log.names, (std::vector<std::string>{"Temperature"}));
    status(3);
    EXPECT_EQ(controlVm->Temperature(), "Temperature: 45.5\xC2\xB0"
                                        "C");
    controlVm->OnTemperature(3);
    // Two status changes and this direct call make three notices.
    EXPECT_EQ(log.names.size(), 3u) << "raised also for an equal text";

    EXPECT_FALSE(controlVm->DisplayOptionsVm().IsMicPanelOpen());
    // The memory storage finishes at once, so the save can be checked without waiting.
    auto saved = controlVm->DisplayOptionsVm().SetMicPanelOpen(true);
    EXPECT_TRUE(saved.IsCompleted());
    EXPECT_EQ(storage->stores, 1);

    // The factory gets the same options object, so the panel opened above is open here too.
    Vms::FunctionVmFactory factory(device, controlVm->DisplayOptionsVm(), controlVm->Navigator());
    EXPECT_EQ(factory.HalvekDevice(), device);
    EXPECT_TRUE(factory.DisplayOptionsVm().IsMicPanelOpen());
    controlVm.reset();
}

} // namespace
