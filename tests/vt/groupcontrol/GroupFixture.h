#pragma once
// The group control page's view models over fakes: a discovery list the test fills, a device
// factory whose masters are fake controllers and whose slaves are fake bare devices, the
// manual dispatcher as the UI thread. Two products: 174 ("TARNA") and 177 ("TARNB").
#include "support/FakeBareDevice.h"
#include "support/FakeDeviceDescriptor.h"
#include "support/FakeDeviceFactory.h"
#include "support/FakeDiscoveryVm.h"
#include "support/FakeProductInfo.h"
#include "support/StubProductManager.h"
#include "support/UiThreadFixture.h"
#include "vt/device/models/impl/Preset.h"
#include "vt/groupcontrol/viewmodels/impl/ViewModelFactory.h"

#include <map>
#include <memory>
#include <string>

namespace GroupTest
{

inline constexpr std::uint32_t cTarnA = 174;
inline constexpr std::uint32_t cTarnB = 177;

inline std::shared_ptr<const Vt::Products::IProductInfo> Product(std::uint32_t productId)
{
    return std::make_shared<TestSupport::FakeProductInfo>(productId == cTarnA ? "TARNA" : "TARNB", productId);
}

class GroupFixture : public TestSupport::UiThreadFixture
{
protected:
    using DeviceManagerVm = Vt::GroupControl::ViewModels::Impl::DeviceManagerVm;
    using DeviceSelectorVm = Vt::GroupControl::ViewModels::Impl::DeviceSelectorVm;
    using RowPtr = Vt::GroupControl::ViewModels::IDeviceSelectorVm::RowPtr;

    GroupFixture()
    {
        DeviceSelectorVm::ForgetForTesting();
        factory.preset = masterPreset;
        factory.deviceMaker = [this](std::shared_ptr<Vt::Device::ViewModels::IDeviceDescriptorVm> descriptor)
            -> std::shared_ptr<Vt::Device::Models::IDevice>
        {
            if (!makeDevices)
                return nullptr;
            auto device = std::make_shared<TestSupport::FakeBareDevice>(
                descriptor->DanteId(), descriptor->FriendlyName(), descriptor->ProductInfo());
            devices[descriptor->DanteId()] = device;
            return device;
        };
    }
    ~GroupFixture() override { DeviceSelectorVm::ForgetForTesting(); }

    // A device of the product found on the network.
    std::shared_ptr<TestSupport::FakeDeviceDescriptor> Found(std::uint64_t danteId, const std::string& name,
                                                             std::uint32_t productId = cTarnA)
    {
        auto descriptor = std::make_shared<TestSupport::FakeDeviceDescriptor>(danteId, name, productId);
        descriptor->m_productInfo = Product(productId);
        discovery.Found(descriptor, productId);
        return descriptor;
    }

    // The page's view models, made as the composer makes them; the selector's view loaded.
    void Build()
    {
        vms = std::make_unique<Vt::GroupControl::ViewModels::Impl::ViewModelFactory>(factory, discovery,
                                                                                     products);
        Selector().OnViewLoaded();
    }

    DeviceManagerVm& Manager() { return vms->DeviceManagerVm(); }
    DeviceSelectorVm& Selector() { return vms->DeviceSelectorVm(); }
    RowPtr Row(std::size_t index) { return Selector().FilteredDevices().At(index); }
    // The bare device the slave of that Dante id was opened on.
    TestSupport::FakeBareDevice& DeviceOf(std::uint64_t danteId) { return *devices.at(danteId); }

    void OpenMaster(std::size_t row)
    {
        auto opening = Manager().OpenMasterDevice(Row(row));
        ASSERT_TRUE(opening.IsCompleted());
        opening.Result();
    }

    std::shared_ptr<Vt::Device::Models::Impl::Preset> masterPreset =
        std::make_shared<Vt::Device::Models::Impl::Preset>("_M_",
                                                           std::vector<std::uint8_t>{1, 0, 1, 0, 7, 7, 7, 7});
    TestSupport::FakeDeviceFactory factory;
    TestSupport::FakeDiscoveryVm discovery;
    TestSupport::StubProductManager products{TestSupport::StubProductManager::Catalogue::ProductTable};
    bool makeDevices = true;
    std::map<std::uint64_t, std::shared_ptr<TestSupport::FakeBareDevice>> devices;
    std::shared_ptr<Vt::GroupControl::ViewModels::Impl::ViewModelFactory> vms;
};

} // namespace GroupTest
