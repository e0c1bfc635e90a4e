// The TarnD panel's control view model and function factory over either firmware's model: the
// master-channel switch, the options box offered, and the operation page they make.
#include "devices/tarnd/viewmodels/impl/ControlVm.h"
#include "devices/tarncommon/models/impl/DeviceSettings.h"
#include "devices/tarnd/models/impl/Device.h"
#include "devices/tarnd/models/impl/legacy/Device.h"
#include "devices/tarnd/viewmodels/impl/FunctionVmFactory.h"
#include "support/FakeDeviceDescriptor.h"
#include "support/FakeHub.h"
#include "support/MakeIdentity.h"
#include "support/MemoryStorage.h"
#include "support/PlainProtector.h"
#include "support/PropertyLog.h"

#include <gtest/gtest.h>

namespace
{

using namespace TestSupport;
namespace Vms = Devices::TarnD::ViewModels::Impl;

// Builds the control view model over the device model given as template argument, works the master
// switch both ways, then has the factory make an operation page. Everything hangs on one shared
// device: the switch writes to its command sender, and the page must hand out that same sender.
// The control view model comes first because the factory takes its panel and the page takes its
// options.
template <typename TDevice> void CheckPanel()
{
    auto device =
        std::make_shared<TDevice>(MakeIdentity(cEp0, Vt::Common::Endpoint()), std::make_shared<FakeHub>());
    auto settings = std::make_shared<Devices::TarnCommon::Models::Impl::DeviceSettings>(
        std::make_shared<MemoryStorage>(), std::make_shared<PlainProtector>());
    auto controlVm =
        std::make_shared<Vms::ControlVm>(device, std::make_shared<FakeDeviceDescriptor>(), nullptr, settings);
    EXPECT_TRUE(controlVm->Panel().HasOptions());
    EXPECT_FALSE(controlVm->IsMasterCh1());
    PropertyLog log(*controlVm);
    controlVm->SetIsMasterCh1(true);
    EXPECT_TRUE(controlVm->IsMasterCh1());
    // On makes channel 0 the master, the one the switch calls channel 1; off goes back to -1, no
    // master.
    EXPECT_EQ(device->CommandSender().MasterChannel(), 0);
    EXPECT_TRUE(log.names.empty()) << "the switch raises no change";
    controlVm->SetIsMasterCh1(false);
    EXPECT_EQ(device->CommandSender().MasterChannel(), -1);

    Vms::FunctionVmFactory factory(device, controlVm->ControlPanelVm());
    const auto page = factory.CreateOperatingVm(controlVm->DeviceOptionsVm());
    // A fatal check, as the page is dereferenced below. Its sixteen channels make eight pairs.
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(page->ChannelPairViewModels().size(), 8u);
    EXPECT_TRUE(page->Caption().empty());
    // Addresses are compared, not values: a master set on the panel applies to the page's commands
    // just because both use one object.
    EXPECT_EQ(&page->CommandSender(), &device->CommandSender());
}

TEST(TarnDControlVmTest, PanelOverTheCurrentModel)
{
    CheckPanel<Devices::TarnD::Models::Impl::Device>();
}

TEST(TarnDControlVmTest, PanelOverTheOldFirmwaresModel)
{
    CheckPanel<Devices::TarnD::Models::Impl::Legacy::Device>();
}

} // namespace
