// The device factory: the product id of a descriptor selects its module; products without one
// give nothing, and no module code runs for them.
#include "app/core/controllers/DeviceFactory.h"

#include "support/FakeDeviceFactory.h"
#include "support/FakeHub.h"
#include "vt/products/ProductTable.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace
{

using TestSupport::FakeDeviceDescriptor;
using ToberController::Controllers::DeviceFactory;
using ToberController::Controllers::ModuleEntry;
using Vt::Device::Controllers::IController;
using Vt::Device::ViewModels::IDeviceDescriptorVm;

// Runs a DeviceFactory built from small module entries whose functions leave traces in file-wide
// vectors instead of opening hardware. A test asks the factory for a controller or a device, the
// factory picks an entry by product id, and the entry's function writes its name, the id and the
// hub it was given into s_calls and s_hubs. The tests then compare those vectors, so the order of
// factory calls in a test matters. The vectors outlive a single test, which is why the fixture
// empties them around each one.
std::vector<std::string> s_calls;
std::vector<std::string> s_log;
std::vector<Vt::Network::IUdpHub*> s_hubs;

Vt::Lib::Task<std::shared_ptr<IController>> CreateCorla(std::shared_ptr<IDeviceDescriptorVm> descriptor,
                                                        std::shared_ptr<Vt::Device::Models::IPresetManager>,
                                                        Vt::Device::Controllers::ModuleContext context)
{
    // The raw pointer is kept for comparison with the expected hub, and a context without a hub
    // records a null pointer.
    s_hubs.push_back(context.hub.get());
    s_calls.push_back("Corla " + std::to_string(descriptor->ProductInfo()->ProductId()));
    // The co_return makes this function a coroutine. It awaits nothing, so a task that depends on
    // it alone can finish within the call.
    co_return std::make_shared<TestSupport::FakeController>(descriptor, s_log);
}

Vt::Lib::Task<std::shared_ptr<IController>> CreateFailing(std::shared_ptr<IDeviceDescriptorVm>,
                                                          std::shared_ptr<Vt::Device::Models::IPresetManager>,
                                                          Vt::Device::Controllers::ModuleContext)
{
    // With no co_return this is a plain function, so the exception leaves the call itself before a
    // task exists. The factory has to turn it into a failed task.
    throw std::runtime_error("settings unreadable");
}

std::shared_ptr<Vt::Device::Models::IDevice>
CreateNoDevice(std::shared_ptr<IDeviceDescriptorVm> descriptor,
               const Vt::Device::Controllers::ModuleContext& context)
{
    s_hubs.push_back(context.hub.get());
    s_calls.push_back("device " + std::to_string(descriptor->ProductInfo()->ProductId()));
    // The null result looks the same as the answer for a product without a module, so the entry in
    // s_calls is what proves that this function ran.
    return nullptr;
}

struct DeviceFactoryTest : ::testing::Test
{
    void SetUp() override
    {
        s_calls.clear();
        s_hubs.clear();
    }
    void TearDown() override { s_log.clear(); }

    std::shared_ptr<FakeDeviceDescriptor> Device(std::uint32_t productId)
    {
        auto descriptor = std::make_shared<FakeDeviceDescriptor>(productId, "Unit", productId);
        for (const auto& row : rows)
        {
            // A matching table row replaces the product info the fake was built with. An id that
            // has no row, leaves the descriptor as its constructor made it.
            if (row->ProductId() == productId)
                descriptor->m_productInfo = row;
        }
        return descriptor;
    }

    std::vector<std::shared_ptr<Vt::Products::ProductInfo>> rows = Vt::Products::ProductTable::CreateRows();
    // Ids 49 and 92 share both functions, while 175 fails when a controller is created. No hub is
    // passed, so these entry points see a null one.
    DeviceFactory factory{nullptr,
                          {{49, "Corla", &CreateCorla, &CreateNoDevice},
                           {92, "Corla", &CreateCorla, &CreateNoDevice},
                           {175, "CorlaB", &CreateFailing, &CreateNoDevice}}};
};

TEST_F(DeviceFactoryTest, TheProductIdSelectsTheModuleAlsoWhereTwoProductsShareOne)
{
    auto opened = factory.CreateController(Device(92));
    ASSERT_TRUE(opened.IsCompleted());
    ASSERT_NE(opened.Result(), nullptr);
    EXPECT_EQ(opened.Result()->DeviceDescriptor()->ProductInfo()->ProductId(), 92u);
    factory.CreateDevice(Device(49));
    // The controller call for 92 comes first and the device call for 49 second, so the text shows
    // both which function ran and for which id.
    EXPECT_EQ(s_calls, (std::vector<std::string>{"Corla 92", "device 49"}));
}

TEST_F(DeviceFactoryTest, ProductsWithoutAModuleGiveNothingAndRunNoModuleCode)
{
    for (std::uint32_t id : {122u, 176u, 174u, 9999u})
    {
        EXPECT_EQ(factory.CreateController(Device(id)).Result(), nullptr) << id;
        EXPECT_EQ(factory.CreateDevice(Device(id)), nullptr) << id;
        EXPECT_FALSE(factory.HasModule(id));
    }
    auto unknownProduct = std::make_shared<FakeDeviceDescriptor>(1, "No row");
    EXPECT_EQ(factory.CreateController(unknownProduct).Result(), nullptr);
    // Null results alone would not show that module code stayed idle, since CreateNoDevice returns
    // null too. The empty call list does.
    EXPECT_TRUE(s_calls.empty());
}

TEST_F(DeviceFactoryTest, AFailureInsideTheModuleReachesTheCaller)
{
    auto opened = factory.CreateController(Device(175));
    ASSERT_TRUE(opened.IsCompleted());
    EXPECT_THROW(opened.Result(), std::runtime_error);
}

TEST_F(DeviceFactoryTest, EveryEntryPointIsHandedTheHubOfTheFactory)
{
    auto hub = std::make_shared<TestSupport::FakeHub>();
    DeviceFactory withHub{nullptr, {{49, "Corla", &CreateCorla, &CreateNoDevice}}, {hub}};
    ASSERT_TRUE(withHub.CreateController(Device(49)).IsCompleted());
    withHub.CreateDevice(Device(49));
    factory.CreateDevice(Device(49));
    // The first two pointers come from withHub, one per entry point, and the third from the
    // fixture's factory, which has no hub.
    EXPECT_EQ(s_hubs, (std::vector<Vt::Network::IUdpHub*>{hub.get(), hub.get(), nullptr}));
}

} // namespace
