// Every module the program is built with opens its demonstration device: the panel is made,
// shown and closed again, with the store the shell hands modules (one that has no files).
#include "app/DeviceModules.h"
#include "app/core/models/impl/FallbackPresetManager.h"
#include "platform/qt/QtDispatcher.h"
#include "support/FakeDeviceDescriptor.h"
#include "support/FakePresetStore.h"
#include "vt/common/UiContext.h"
#include "vt/device/views/DevicePanel.h"
#include "vt/products/ProductTable.h"

#include <QTest>

#include <gtest/gtest.h>

namespace
{

using ToberController::Controllers::ModuleEntry;

class DeviceModuleTest : public ::testing::TestWithParam<ModuleEntry>
{
protected:
    void SetUp() override
    {
        Vt::Common::UiContext::Initialise(std::make_shared<Platform::QtUi::QtDispatcher>());
    }
    void TearDown() override { Vt::Common::UiContext::Initialise(nullptr); }

    std::shared_ptr<TestSupport::FakeDeviceDescriptor> DemoDevice() const
    {
        auto descriptor = std::make_shared<TestSupport::FakeDeviceDescriptor>();
        for (const auto& row : Vt::Products::ProductTable::CreateRows())
        {
            if (row->ProductId() == GetParam().productId)
                descriptor->m_productInfo = row;
        }
        descriptor->m_variantId = 1;
        descriptor->m_hostName = "demo-" + std::string(GetParam().module);
        descriptor->m_friendlyName = "Demo " + std::string(GetParam().module);
        descriptor->m_dfuVersion = 0x3000; // firmware new enough for every product
        descriptor->m_isFake = true;
        return descriptor;
    }
};

TEST_P(DeviceModuleTest, OpensItsDemonstrationDeviceAndClosesItAgain)
{
    const ModuleEntry& entry = GetParam();
    auto descriptor = DemoDevice();
    ASSERT_NE(descriptor->m_productInfo, nullptr) << "no product row for " << entry.productId;

    auto files = std::make_shared<TestSupport::FakePresetManager>();
    files->failFiles = true;
    auto store = std::make_shared<ToberController::Models::Impl::FallbackPresetManager>(files);
    auto opening = entry.create(descriptor, store, {});
    ASSERT_TRUE(QTest::qWaitFor([&] { return opening.IsCompleted(); }, 5000));
    const auto controller = opening.Result();
    ASSERT_NE(controller, nullptr);
    EXPECT_EQ(controller->DeviceDescriptor(), descriptor);

    std::unique_ptr<QWidget> window(controller->ViewFactory().CreateView(controller->ViewDescriptor()));
    auto* panel = qobject_cast<Vt::Device::Views::DevicePanel*>(window.get());
    ASSERT_NE(panel, nullptr);
    window->resize(1000, 460);
    window->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));
    EXPECT_NE(panel->FunctionPage(), nullptr); // its operating page
    window.reset();
    controller->Close();

    // The device model alone, for the same descriptor.
    EXPECT_NE(entry.createDevice(descriptor, {}), nullptr);
}

INSTANTIATE_TEST_SUITE_P(Modules, DeviceModuleTest, ::testing::ValuesIn(ToberController::DeviceModules()),
                         [](const ::testing::TestParamInfo<ModuleEntry>& info)
                         { return std::string(info.param.module); });

} // namespace
