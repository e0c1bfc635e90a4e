// Each compact unit end to end on loopback, operated from its panel: the program's composition in
// static-only discovery mode with a simulated Vennic, Ostrel or Brennic (running that model's test
// firmware) in the static address list. It is listed and opened by its check box; a talk button
// pressed and released, a pot turned and the microphone gain reach the unit as their commands; the
// unit's own LEDs and a volume it reports show on the page.
#include "app/DeviceModules.h"
#include "devices/brennic/DeviceDefs.h"
#include "devices/brennic/views/operation/Function.h"
#include "devices/brennic/views/operation/Strips.h"
#include "devices/compactunits/CompactFirmware.h"
#include "devices/compactunits/views/operation/OperationPage.h"
#include "devices/ostrel/DeviceDefs.h"
#include "devices/ostrel/views/operation/Strips.h"
#include "devices/vennic/DeviceDefs.h"
#include "devices/vennic/views/operation/PotStrips.h"
#include "devices/vennic/views/operation/TxChannels.h"
#include "platform/ApplicationData.h"
#include "support/FakeInterfaceSource.h"
#include "support/HubFixture.h"
#include "support/SimulatedDevice.h"
#include "vt/controls/FabricatorStackPanel.h"
#include "vt/controls/MultimodeButton.h"
#include "vt/controls/PotControl.h"
#include "vt/device/views/DevicePanel.h"
#include "vt/devicescontrol/views/DeviceSelector.h"
#include "vt/devicescontrol/views/DevicesView.h"
#include "vt/devicescontrol/views/MainPage.h"
#include "vt/devicescontrol/views/SplitView.h"
#include "vt/products/ProductIds.h"

#include <QCheckBox>
#include <QTest>
#include <QToolButton>

#include <arpa/inet.h>

#include "StaticListFixture.h"

#include <gtest/gtest.h>

namespace
{

using TestSupport::ByteVector;
using TestSupport::SimulatedDevice;
using TestSupport::WaitFor;
using OperationPage = Devices::CompactUnits::Views::Operation::OperationPage;

// What a model's page offers for the test: its first talk button and a pot, with the indices the
// unit knows them by and where the pot's volume lies in the Ui report.
struct UnitCase
{
    const char* name;
    std::uint32_t productId;
    std::uint32_t numDeviceReports;
    std::function<std::shared_ptr<CompactTests::UnitFirmware>()> firmware;
    Devices::CompactUnits::Models::CommandIds commands;
    std::function<Vt::Controls::MultimodeButton*(OperationPage&)> talkButton;
    std::uint8_t button; // the button's index in its command and its LED bit
    std::function<Vt::Controls::PotControl*(OperationPage&)> pot;
    std::uint8_t potIndex; // the pot's index in PotVolume
    std::size_t volumeAt;  // its volume in the Ui report
};

void PrintTo(const UnitCase& c, std::ostream* out)
{
    *out << c.name;
}

template <typename T> T* First(OperationPage& page)
{
    return page.StripRow().findChild<T*>();
}

const UnitCase cVennic{"Vennic",
                       Vt::Products::ProductIds::Vennic,
                       2,
                       [] { return std::make_shared<CompactTests::VennicFirmware>(); },
                       Devices::Vennic::DeviceDefs::Layout.commands,
                       [](OperationPage& page) -> Vt::Controls::MultimodeButton*
                       {
                           auto* talk = First<Devices::Vennic::Views::Operation::TxChannels>(page);
                           return talk ? &talk->Button(1).Button() : nullptr;
                       },
                       1,
                       [](OperationPage& page) -> Vt::Controls::PotControl*
                       {
                           for (auto* strip :
                                page.StripRow().findChildren<Devices::Vennic::Views::Operation::PotStrip*>())
                           {
                               if (strip->ChannelVm().Label() == "Master")
                                   return &strip->Pot().Pot();
                           }
                           return nullptr;
                       },
                       4,
                       4 + 2 * 4};

const UnitCase cOstrel{"Ostrel",
                       Vt::Products::ProductIds::Ostrel,
                       2,
                       [] { return std::make_shared<CompactTests::OstrelFirmware>(); },
                       Devices::Ostrel::DeviceDefs::Layout.commands,
                       [](OperationPage& page) -> Vt::Controls::MultimodeButton*
                       {
                           auto* strip = First<Devices::Ostrel::Views::Operation::TxChannel>(page); // PGM
                           return strip ? &strip->Button() : nullptr;
                       },
                       0,
                       [](OperationPage& page) -> Vt::Controls::PotControl*
                       {
                           auto* strip = First<Devices::Ostrel::Views::Operation::RxChannel>(page); // cue
                           return strip ? &strip->Pot().Pot() : nullptr;
                       },
                       0,
                       3};

const UnitCase cBrennic{
    "Brennic",
    Vt::Products::ProductIds::Brennic,
    3,
    [] { return std::make_shared<CompactTests::BrennicFirmware>(); },
    Devices::Brennic::DeviceDefs::Layout.commands,
    [](OperationPage& page) -> Vt::Controls::MultimodeButton*
    { return &static_cast<Devices::Brennic::Views::Operation::Function&>(page).ChannelStrip(0).Button(); },
    0,
    [](OperationPage& page) -> Vt::Controls::PotControl*
    { return &static_cast<Devices::Brennic::Views::Operation::Function&>(page).ChannelStrip(0).Pot().Pot(); },
    0,
    4};

TestSupport::SimulatedDeviceConfig Unit(const UnitCase& c)
{
    TestSupport::SimulatedDeviceConfig config;
    config.productId = static_cast<std::uint16_t>(c.productId);
    config.danteId = 0xC2;
    config.friendlyName = "Stage Left";
    config.hostName = "stage-left";
    config.numDeviceReports = c.numDeviceReports;
    config.statusBlockSize = 24;
    config.numRxChannels = 8;
    config.numTxChannels = 8;
    config.statusIntervalMs = 40;
    // Current firmware: an older one would have the panel ask for an update first.
    config.firmwareVersion = 0x100A;
    return config;
}

class CompactUnitsEndToEndTest : public TestSupport::StaticListFixture,
                                 public ::testing::WithParamInterface<UnitCase>
{
protected:
    void SetUp() override
    {
        firmware = GetParam().firmware();
        firmware->ui[GetParam().volumeAt] = 90;
        unit.SetFirmwareModel(firmware);
        Platform::ApplicationData(temp.Path() / "ToberController", nullptr).SetVersion(9);
        ComposeStaticOnly();
    }

    // The next command the unit took, its firmware having applied it.
    ByteVector NextCommand()
    {
        if (!unit.WaitForReceived(SimulatedDevice::OpSetControl, m_commands + 1))
            return {};
        return unit.Received(SimulatedDevice::OpSetControl).at(m_commands++).payload;
    }
    std::uint8_t MicGain()
    {
        std::uint8_t value = 0;
        unit.ChangeFirmware([&](TestSupport::IFirmwareModel& model)
                            { value = static_cast<CompactTests::UnitFirmware&>(model).mic[0]; });
        return value;
    }

    // Lists the unit through the static address list and opens its panel by its check box.
    OperationPage* Open()
    {
        auto* panel = OpenListed(unit.IpBe(), 0xC2);
        if (panel == nullptr ||
            !WaitFor([&] { return qobject_cast<OperationPage*>(panel->FunctionPage()) != nullptr; }))
            return nullptr;
        return qobject_cast<OperationPage*>(panel->FunctionPage());
    }

    std::shared_ptr<CompactTests::UnitFirmware> firmware;
    SimulatedDevice unit{Unit(GetParam())};
    std::size_t m_commands = 0;
};

TEST_P(CompactUnitsEndToEndTest, OperatedFromItsPanel)
{
    const UnitCase& c = GetParam();
    OperationPage* page = Open();
    ASSERT_NE(page, nullptr);
    ASSERT_TRUE(unit.WaitForController());
    auto* button = c.talkButton(*page);
    auto* pot = c.pot(*page);
    ASSERT_NE(button, nullptr);
    ASSERT_NE(pot, nullptr);
    // The unit's volume shows on the page.
    ASSERT_TRUE(WaitFor([&] { return pot->Value() == 90; }));

    // A talk button pressed and released on screen.
    QTest::mousePress(button, Qt::LeftButton);
    EXPECT_EQ(NextCommand(), (ByteVector{c.commands.button, 1, c.button, 0}));
    QTest::mouseRelease(button, Qt::LeftButton);
    EXPECT_EQ(NextCommand(), (ByteVector{c.commands.button, 0, c.button, 0}));

    // A pot turned.
    pot->OnValueChanged.Raise(0, 100);
    EXPECT_EQ(NextCommand(), (ByteVector{c.commands.potVolume, 100, c.potIndex, 0}));

    // The microphone gain, which the unit takes as its gain.
    page->MicInputSettings().GainPot().OnValueChanged.Raise(0, 25);
    const auto gain = NextCommand();
    ASSERT_EQ(gain.size(), 4u);
    EXPECT_EQ(gain[0], c.commands.micGain);
    EXPECT_NE(gain[1], 0);
    EXPECT_EQ(MicGain(), gain[1]);

    // The unit's own LED lights the button; a volume moved on the unit moves the pot.
    unit.ChangeFirmware([&](TestSupport::IFirmwareModel& model)
                        { static_cast<CompactTests::UnitFirmware&>(model).leds = 1u << c.button; });
    EXPECT_TRUE(WaitFor([&] { return button->LedState(); }));
    unit.ChangeFirmware([&](TestSupport::IFirmwareModel& model)
                        { static_cast<CompactTests::UnitFirmware&>(model).ui[c.volumeAt] = 70; });
    unit.BumpGeneration(CompactTests::UnitFirmware::cUi);
    EXPECT_TRUE(WaitFor([&] { return pot->Value() == 70; }));
}

INSTANTIATE_TEST_SUITE_P(Models, CompactUnitsEndToEndTest, ::testing::Values(cVennic, cOstrel, cBrennic),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
