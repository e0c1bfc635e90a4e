// The Orvik end to end on loopback, operated from its panel: the program's composition in
// static-only discovery mode with a simulated Orvik (running the Orvik's test firmware) in the
// static address list. It is listed and opened by its check box; on each page, chosen in the
// configuration box, one user action reaches the device as its command and one change made on
// the device comes back to the page.
#include "devices/orvik/OrvikFirmware.h"
#include "devices/orvik/views/buttonlinks/Function.h"
#include "devices/orvik/views/buttonmodes/Function.h"
#include "devices/orvik/views/mixer/Function.h"
#include "devices/orvik/views/operation/ControlCluster.h"
#include "devices/orvik/views/operation/Function.h"
#include "devices/orvik/views/operation/Voice.h"
#include "devices/solvanecommon/views/mixer/BusSelector.h"
#include "platform/ApplicationData.h"
#include "support/ModulePanelChecks.h"
#include "support/SimulatedDevice.h"
#include "vt/controls/PotControl.h"
#include "vt/products/ProductIds.h"

#include "StaticListFixture.h"

#include <QComboBox>
#include <QListWidget>
#include <QTest>
#include <gtest/gtest.h>

namespace
{

using TestSupport::ByteVector;
using TestSupport::SimulatedDevice;
using TestSupport::WaitFor;
using Firmware = OrvikTests::OrvikFirmware;

TestSupport::SimulatedDeviceConfig Orvik()
{
    TestSupport::SimulatedDeviceConfig config;
    config.productId = static_cast<std::uint16_t>(Vt::Products::ProductIds::Orvik);
    config.protocolVersion = 1;
    config.danteId = 0xC5;
    config.friendlyName = "Commentary Mixer";
    config.hostName = "commentary-mixer";
    config.numDeviceReports = 109;
    config.statusBlockSize = 96;
    config.numRxChannels = 32;
    config.numTxChannels = 32;
    config.statusIntervalMs = 40;
    config.firmwareVersion = 0x1200;
    return config;
}

class OrvikEndToEndTest : public TestSupport::StaticListFixture
{
protected:
    void SetUp() override
    {
        unit.SetFirmwareModel(firmware);
        Platform::ApplicationData(temp.Path() / "ToberController", nullptr).SetVersion(9);
        ComposeStaticOnly();
    }

    ByteVector NextCommand() { return StaticListFixture::NextCommand(unit, m_commands); }
    // No command beyond those seen, a few status intervals later.
    bool NothingSent()
    {
        WaitFor([] { return false; }, 200);
        return unit.CountReceived(SimulatedDevice::OpSetControl) == m_commands;
    }
    // The user picks entry index of a list, as a click in its pop-up does.
    static void Pick(QComboBox& list, int index)
    {
        list.setCurrentIndex(index);
        emit list.activated(index);
    }
    // A change made on the device, then its report announced by the status.
    template <typename Change> void OnDeviceReport(std::uint8_t type, Change change)
    {
        unit.ChangeFirmware([&](TestSupport::IFirmwareModel& model)
                            { change(static_cast<Firmware&>(model)); });
        unit.BumpGeneration(type);
    }

    std::shared_ptr<Firmware> firmware = std::make_shared<Firmware>();
    SimulatedDevice unit{Orvik()};
    std::size_t m_commands = 0;
};

TEST_F(OrvikEndToEndTest, EveryPageOperatedFromThePanel)
{
    auto* panel = OpenListed(unit.IpBe(), 0xC5);
    ASSERT_NE(panel, nullptr);
    ASSERT_TRUE(unit.WaitForController());

    // The operation page, shown as the panel opens: a pot turned on screen; a pot's volume
    // turned on the device.
    using OperationPage = Devices::Orvik::Views::Operation::Function;
    ASSERT_TRUE(WaitFor([&] { return qobject_cast<OperationPage*>(panel->FunctionPage()) != nullptr; }));
    auto* operation = qobject_cast<OperationPage*>(panel->FunctionPage());
    auto& b4 = *operation->Voices()[1]->Clusters()[3];
    b4.Pot().OnValueChanged.Raise(0, 140);
    EXPECT_EQ(NextCommand(), (ByteVector{8, 11, 140, 0}));
    OnDeviceReport(58, [](Firmware& f) { f.pots[20] = {90, 0}; });
    auto& c5 = *operation->Voices()[2]->Clusters()[4];
    EXPECT_TRUE(WaitFor([&] { return c5.Pot().Value() == 90; }));

    // The mixer: a bus picked makes the selected monitor (A, unpinned) listen to it; a monitor's
    // source changed on the device moves the bus selector, and nothing is sent back.
    auto* mixer = Choose<Devices::Orvik::Views::Mixer::Function>(*panel, "Audio Mixer");
    ASSERT_NE(mixer, nullptr);
    auto& buses = mixer->Buses();
    ASSERT_TRUE(WaitFor([&] { return buses.List().count() > 0; }));
    const auto rowOf = [&](std::uint32_t bus)
    {
        const auto& items = buses.ViewModel()->Buses().Items();
        for (std::size_t i = 0; i < items.size(); ++i)
            if (items[i]->BusNum() == bus)
                return static_cast<int>(i);
        return -1;
    };
    ASSERT_GE(rowOf(5), 0);
    QListWidgetItem* row = buses.List().item(rowOf(5));
    buses.List().scrollToItem(row);
    QTest::mouseClick(buses.List().viewport(), Qt::LeftButton, {}, buses.List().visualItemRect(row).center());
    EXPECT_EQ(NextCommand(), (ByteVector{25, 0, 5, 0}));
    OnDeviceReport(61, [](Firmware& f) { f.monitorBus[0] = 9; });
    const auto selected = [&]
    {
        const auto bus = buses.ViewModel()->SelectedBus();
        return bus ? static_cast<int>(bus->BusNum()) : -1;
    };
    EXPECT_TRUE(WaitFor([&] { return selected() == 9; }));
    EXPECT_TRUE(buses.List().item(rowOf(9))->isSelected());
    EXPECT_TRUE(NothingSent()) << "a selection moved by the device is not sent back";

    // Pot ranges and button modes: C8's mode picked; B5's changed on the device.
    auto* modes = Choose<Devices::Orvik::Views::ButtonModes::Function>(*panel, "Pot Ranges and Button Modes");
    ASSERT_NE(modes, nullptr);
    Pick(modes->Voices()[2]->Clusters()[7]->ModeList(), 5);
    EXPECT_EQ(NextCommand(), (ByteVector{11, 23, 5, 0}));
    OnDeviceReport(30, [](Firmware& f) { f.buttonModes[12] = 3; });
    auto& b5 = modes->Voices()[1]->Clusters()[4]->ModeList();
    EXPECT_TRUE(WaitFor([&] { return b5.currentIndex() == 3; }));

    // Button relations: A1 tapped to control, B1's link to it picked; B2's changed on the device.
    auto* links = Choose<Devices::Orvik::Views::ButtonLinks::Function>(*panel, "Button Relations");
    ASSERT_NE(links, nullptr);
    auto& a1 = *links->Voices()[0]->Clusters()[0];
    QTest::mouseClick(&a1, Qt::LeftButton, {}, a1.Pot().geometry().center());
    Pick(links->Voices()[1]->Clusters()[0]->LinkList(), 3);
    EXPECT_EQ(NextCommand(), (ByteVector{13, 0, 8, 3}));
    OnDeviceReport(31, [](Firmware& f) { f.links[9] = 4; });
    auto& b2 = links->Voices()[1]->Clusters()[1]->LinkList();
    EXPECT_TRUE(WaitFor([&] { return b2.currentIndex() == 4; }));
    EXPECT_TRUE(NothingSent()) << "what the device reports is not sent back";
}

} // namespace
