// The Solvane end to end on loopback, operated from its panel: the program's composition in
// static-only discovery mode with a simulated Solvane (running the Solvane's test firmware) in the
// static address list. It is listed and opened by its check box; a pot turned and a label edited
// on screen reach the device as their commands and the label shows once the device reports it;
// the device's own gain, mode, lock and lamps come back to the page.
#include "devices/solvane/SolvaneFirmware.h"
#include "devices/solvane/views/operation/ControlCluster.h"
#include "devices/solvane/views/operation/Function.h"
#include "devices/solvane/views/operation/Voice.h"
#include "devices/solvanecommon/views/Display.h"
#include "platform/ApplicationData.h"
#include "support/SimulatedDevice.h"
#include "vt/controls/MultimodeButton.h"
#include "vt/controls/PotControl.h"
#include "vt/products/ProductIds.h"

#include "StaticListFixture.h"

#include <gtest/gtest.h>

namespace
{

using TestSupport::ByteVector;
using TestSupport::SimulatedDevice;
using TestSupport::WaitFor;
using SolvanePage = Devices::Solvane::Views::Operation::Function;
using Firmware = SolvaneTests::SolvaneFirmware;

TestSupport::SimulatedDeviceConfig Solvane()
{
    TestSupport::SimulatedDeviceConfig config;
    config.productId = static_cast<std::uint16_t>(Vt::Products::ProductIds::Solvane);
    config.protocolVersion = 5;
    config.danteId = 0xC3;
    config.friendlyName = "Commentary 1";
    config.hostName = "commentary-1";
    config.numDeviceReports = 10;
    config.statusBlockSize = 144;
    config.numRxChannels = 32;
    config.numTxChannels = 32;
    config.statusIntervalMs = 40;
    // Current firmware: an older one would have the panel ask for an update first.
    config.firmwareVersion = 0x2A00;
    return config;
}

class SolvaneEndToEndTest : public TestSupport::StaticListFixture
{
protected:
    void SetUp() override
    {
        firmware->pots[4] = {12, 0};
        unit.SetFirmwareModel(firmware);
        Platform::ApplicationData(temp.Path() / "ToberController", nullptr).SetVersion(9);
        ComposeStaticOnly();
    }

    // The next command the device took, its firmware having applied it.
    ByteVector NextCommand()
    {
        if (!unit.WaitForReceived(SimulatedDevice::OpSetControl, m_commands + 1))
            return {};
        return unit.Received(SimulatedDevice::OpSetControl).at(m_commands++).payload;
    }
    template <typename Change> void OnDevice(Change change)
    {
        unit.ChangeFirmware([&](TestSupport::IFirmwareModel& model)
                            { change(static_cast<Firmware&>(model)); });
    }

    std::shared_ptr<Firmware> firmware = std::make_shared<Firmware>(false);
    SimulatedDevice unit{Solvane()};
    std::size_t m_commands = 0;
};

TEST_F(SolvaneEndToEndTest, OperatedFromItsPanel)
{
    auto* panel = OpenListed(unit.IpBe(), 0xC3);
    ASSERT_NE(panel, nullptr);
    ASSERT_TRUE(WaitFor([&] { return qobject_cast<SolvanePage*>(panel->FunctionPage()) != nullptr; }));
    auto* page = qobject_cast<SolvanePage*>(panel->FunctionPage());
    ASSERT_TRUE(unit.WaitForController());
    auto& cluster = *page->Voices()[0]->Clusters()[4];
    ASSERT_NE(cluster.Pot(), nullptr);
    // The device's pot shows on the page.
    ASSERT_TRUE(WaitFor([&] { return cluster.Pot()->Value() == 12; }));

    // A pot turned on screen.
    cluster.Pot()->OnValueChanged.Raise(0, 17);
    EXPECT_EQ(NextCommand(), (ByteVector{8, 4, 17, 0}));

    // A label edited: the device takes it, reports it, and the page shows it.
    cluster.Display().OnLabelChanged.Raise(QStringLiteral("Guest"));
    const auto label = NextCommand();
    ASSERT_GE(label.size(), 4u);
    EXPECT_EQ(label[0], 193);
    EXPECT_EQ(label[1], 4);
    EXPECT_TRUE(WaitFor([&] { return cluster.ViewModel() && cluster.ViewModel()->Label() == "Guest"; }));

    // A gain, a mode, a lock and a lamp changed on the device come back to the page.
    auto& voice = *page->Voices()[1]->VoiceVm();
    OnDevice(
        [](Firmware& f)
        {
            f.voices[1].mode = 2;
            f.voices[1].gain = 60;
            f.voices[1].gainLock = true;
            f.lamps = 1u << 9;
        });
    EXPECT_TRUE(WaitFor([&] { return voice.GainIndex() == 60; }));
    EXPECT_EQ(voice.AnalogueInputMode(), Vt::Device::Types::AnalogueInputMode::Mic);
    EXPECT_TRUE(WaitFor([&] { return voice.InputGainLocked(); }));
    auto* button = page->Voices()[1]->Clusters()[0]->Button();
    ASSERT_NE(button, nullptr);
    EXPECT_TRUE(WaitFor([&] { return button->LedState(); }));
}

} // namespace
