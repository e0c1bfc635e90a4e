// The application end to end on loopback: the program's composition in static-only discovery
// mode with two simulated TarnA devices in the static address list. Both are listed; one is
// opened by its check box; a gain changed through the panel's view model reaches the device,
// and the device's own change of the gain comes back into the view model.
#include "app/DeviceModules.h"
#include "app/core/Composer.h"
#include "app/views/AppWindow.h"
#include "app/views/MainFrame.h"
#include "devices/tarninputs/viewmodels/operation/IChannelVm.h"
#include "devices/tarninputs/views/operation/Channel.h"
#include "devices/tarninputs/views/operation/Function.h"
#include "platform/ApplicationData.h"
#include "platform/qt/QtDispatcher.h"
#include "platform/qt/QtUiTimer.h"
#include "support/FakeInterfaceSource.h"
#include "support/HubFixture.h"
#include "support/MemorySettings.h"
#include "support/SimulatedDevice.h"
#include "support/TempDir.h"
#include "vt/common/UiContext.h"
#include "vt/controls/FabricatorStackPanel.h"
#include "vt/device/views/DevicePanel.h"
#include "vt/devicescontrol/views/DeviceSelector.h"
#include "vt/devicescontrol/views/DevicesView.h"
#include "vt/devicescontrol/views/MainPage.h"
#include "vt/devicescontrol/views/SplitView.h"
#include "vt/discovery/Discovery.h"
#include "vt/lib/AppSettings.h"
#include "vt/lib/Logger.h"

#include <QCheckBox>
#include <QTest>
#include <QToolButton>

#include <arpa/inet.h>

#include "ComposedWindowFixture.h"

#include <gtest/gtest.h>

#include <functional>

namespace
{

using TestSupport::SimulatedDevice;
using TestSupport::SimulatedDeviceConfig;

using TestSupport::WaitFor;

std::string AddressOf(const SimulatedDevice& device)
{
    char text[INET_ADDRSTRLEN] = {};
    const std::uint32_t ip = device.IpBe();
    ::inet_ntop(AF_INET, &ip, text, sizeof text);
    return text;
}

SimulatedDeviceConfig TarnA(std::uint64_t danteId, const std::string& name)
{
    SimulatedDeviceConfig config;
    config.productId = 174;
    config.danteId = danteId;
    config.friendlyName = name;
    config.hostName = "tarna-" + std::to_string(danteId);
    config.statusBlockSize = 12;   // two meters, two gains at 4, the mode word at 8
    config.statusIntervalMs = 100; // as a real device sends status, to every controller it heard
    return config;
}

// Both channels on the microphone input, whose gain range holds the values used here.
std::vector<std::uint8_t> TarnABlock(std::uint8_t gain0, std::uint8_t gain1)
{
    return {0, 0, 0xFF, 0xFF, gain0, gain1, 0xFF, 0xFF, 0x0A, 0, 0, 0};
}

class EndToEndTest : public TestSupport::ComposedWindowFixture
{
protected:
    void SetUp() override
    {
        // A data folder of this storage version keeps the settings prepared here.
        Platform::ApplicationData(temp.Path() / "ToberController", nullptr).SetVersion(9);
        settings->Set("discoveryMode", Platform::SettingValue(std::int32_t{3}));
        settings->Set("enableStaticIps", Platform::SettingValue(true));
        settings->Set("multicastPort", Platform::SettingValue(TestSupport::FreeUdpPort()));
        interfaces->Set({TestSupport::LoopbackAsEthernet()});
        Compose(qtTimers, [this](ToberController::CompositionOptions& options)
                { options.interfaceSource = interfaces; });
    }

    SimulatedDevice left{TarnA(0xA1, "Stage Left")};
    SimulatedDevice right{TarnA(0xA2, "Stage Right")};
    std::shared_ptr<TestSupport::FakeInterfaceSource> interfaces =
        std::make_shared<TestSupport::FakeInterfaceSource>();
};

TEST_F(EndToEndTest, AGainTravelsToTheDeviceAndBack)
{
    auto& discovery = *composition->discoveryVm;
    EXPECT_EQ(discovery.DiscoveryMode(), Vt::Discovery::DiscoveryMode::StaticOnly);
    for (const SimulatedDevice* device : {&left, &right})
    {
        auto added = discovery.StaticIpListVm().Add(AddressOf(*device));
        ASSERT_TRUE(WaitFor([&] { return added.IsCompleted(); }));
        ASSERT_TRUE(added.Result());
    }

    window.resize(1280, 720);
    window.show();
    QTest::mouseClick(Page()->PanelButton(), Qt::LeftButton);
    auto* selector = dynamic_cast<Vt::DevicesControl::Views::DeviceSelector*>(Page()->PaneView());
    ASSERT_NE(selector, nullptr);
    QTest::mouseClick(selector->RefreshButton(), Qt::LeftButton);
    ASSERT_TRUE(WaitFor([&] { return discovery.FilteredDevices().Count() == 2; }));
    EXPECT_EQ(discovery.FilteredDevices().At(0)->FriendlyName(), "Stage Left");
    EXPECT_EQ(discovery.FilteredDevices().At(1)->FriendlyName(), "Stage Right");

    QCheckBox* box = selector->CheckBoxOf(0xA1);
    ASSERT_NE(box, nullptr);
    QTest::mouseClick(box, Qt::LeftButton);
    ASSERT_TRUE(WaitFor([&] { return box->isEnabled(); }));
    auto* devices = dynamic_cast<Vt::DevicesControl::Views::DevicesView*>(Page()->Split().Content());
    ASSERT_NE(devices, nullptr);
    ASSERT_EQ(devices->Panel().ChildCount(), 1);
    auto* panel = qobject_cast<Vt::Device::Views::DevicePanel*>(devices->Panel().ChildAt(0));
    ASSERT_NE(panel, nullptr);
    ASSERT_TRUE(WaitFor(
        [&]
        {
            return qobject_cast<Devices::TarnInputs::Views::Operation::Function*>(panel->FunctionPage()) !=
                   nullptr;
        }));
    auto* page = qobject_cast<Devices::TarnInputs::Views::Operation::Function*>(panel->FunctionPage());
    ASSERT_EQ(page->Strips().size(), 2u);
    auto& channel = page->Strips()[0]->ChannelVm();
    ASSERT_TRUE(left.WaitForController());
    left.SetStatusBlock(TarnABlock(3, 3));
    ASSERT_TRUE(WaitFor([&] { return channel.GainIndex() == 3; }));

    left.ClearReceived();
    channel.SendGainIndex(7);
    const std::vector<std::uint8_t> command{5, 0, 7, 0};
    EXPECT_TRUE(left.WaitUntil(
        [&](const std::vector<TestSupport::ReceivedPacket>& packets)
        {
            for (const auto& packet : packets)
            {
                if (packet.opcode == SimulatedDevice::OpSetControl && packet.payload == command)
                    return true;
            }
            return false;
        }));
    EXPECT_EQ(right.CountReceived(SimulatedDevice::OpSetControl), 0u);

    // The device's own change (its front panel) comes back with its status.
    left.SetStatusBlock(TarnABlock(11, 0));
    EXPECT_TRUE(WaitFor([&] { return channel.GainIndex() == 11; }));
}

} // namespace
