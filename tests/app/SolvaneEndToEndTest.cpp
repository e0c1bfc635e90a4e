// The Solvane end to end on loopback, operated from its panel: the program's composition in
// static-only discovery mode with a simulated Solvane (running the Solvane's test firmware) in the
// static address list. It is listed and opened by its check box; a pot turned and a label edited
// on screen reach the device as their commands and the label shows once the device reports it;
// the device's own gain, mode, lock and lamps come back to the page. Each settings page, chosen
// in the configuration box, sends a user's choice and shows a change made on the device.
#include "devices/solvane/SolvaneFirmware.h"
#include "devices/solvane/views/alerter/ChimeSettings.h"
#include "devices/solvane/views/alerter/ControlCluster.h"
#include "devices/solvane/views/alerter/Function.h"
#include "devices/solvane/views/alerter/Voice.h"
#include "devices/solvane/views/buttonlinks/Function.h"
#include "devices/solvane/views/buttonmodes/Function.h"
#include "devices/solvane/views/buttonmodes/Voice.h"
#include "devices/solvane/views/dcinputs/Function.h"
#include "devices/solvane/views/dcinputs/Input.h"
#include "devices/solvane/views/dcoutputs/Function.h"
#include "devices/solvane/views/dcoutputs/Output.h"
#include "devices/solvane/views/operation/ControlCluster.h"
#include "devices/solvane/views/operation/Function.h"
#include "devices/solvane/views/operation/Voice.h"
#include "devices/solvanecommon/views/Display.h"
#include "devices/solvanecommon/views/buttonmodes/ControlCluster.h"
#include "platform/ApplicationData.h"
#include "support/ModulePanelChecks.h"
#include "support/SimulatedDevice.h"
#include "vt/controls/MultimodeButton.h"
#include "vt/controls/PotControl.h"
#include "vt/controls/RadioGroup.h"
#include "vt/device/views/ConfigBox.h"
#include "vt/products/ProductIds.h"

#include "StaticListFixture.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QRadioButton>
#include <QTest>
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

    ByteVector NextCommand() { return StaticListFixture::NextCommand(unit, m_commands); }
    template <typename Change> void OnDevice(Change change)
    {
        unit.ChangeFirmware([&](TestSupport::IFirmwareModel& model)
                            { change(static_cast<Firmware&>(model)); });
    }

    // The user picks entry index of a list.
    static void Pick(QComboBox& list, int index)
    {
        list.setCurrentIndex(index);
        emit list.activated(index);
    }
    // A change made on the device, then its report announced by the status.
    template <typename Change> void OnDeviceReport(std::uint8_t type, Change change)
    {
        OnDevice(change);
        unit.BumpGeneration(type);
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

TEST_F(SolvaneEndToEndTest, EverySettingsPageOperatedFromThePanel)
{
    auto* panel = OpenListed(unit.IpBe(), 0xC3);
    ASSERT_NE(panel, nullptr);
    ASSERT_TRUE(WaitFor([&] { return qobject_cast<SolvanePage*>(panel->FunctionPage()) != nullptr; }));
    ASSERT_TRUE(unit.WaitForController());

    auto* modes =
        Choose<Devices::Solvane::Views::ButtonModes::Function>(*panel, "Pot Ranges and Button Modes");
    ASSERT_NE(modes, nullptr);
    Pick(modes->Voices()[2]->Clusters()[0]->ModeList(), 5);
    EXPECT_EQ(NextCommand(), (ByteVector{11, 18, 5, 0}));
    OnDeviceReport(7, [](Firmware& f) { f.buttonModes[12] = 3; });
    auto& b4 = modes->Voices()[1]->Clusters()[3]->ModeList();
    EXPECT_TRUE(WaitFor([&] { return b4.currentIndex() == 3; }));

    auto* links = Choose<Devices::Solvane::Views::ButtonLinks::Function>(*panel, "Button Relations");
    ASSERT_NE(links, nullptr);
    auto& a1 = *links->Voices()[0]->Clusters()[0];
    QTest::mouseClick(&a1, Qt::LeftButton, {}, a1.Pot().geometry().center());
    Pick(links->Voices()[1]->Clusters()[0]->LinkList(), 1);
    EXPECT_EQ(NextCommand(), (ByteVector{13, 0, 9, 1}));
    OnDeviceReport(8, [](Firmware& f) { f.buttonLinks[2] = 0x3ull << 10; });
    auto& a3 = *links->Voices()[0]->Clusters()[2];
    EXPECT_TRUE(WaitFor([&] { return a3.Button().LedState(); })) << "A3 has links now";

    auto* inputs = Choose<Devices::Solvane::Views::DcInputs::Function>(*panel, "DC Inputs");
    ASSERT_NE(inputs, nullptr);
    auto& pin1 = *inputs->Pins()[0];
    QTest::mouseClick(&pin1, Qt::LeftButton, {}, pin1.Lamp().geometry().center());
    Pick(inputs->Voices()[0]->Clusters()[2]->OperationList(), 5);
    EXPECT_EQ(NextCommand(), (ByteVector{15, 0, 2, 5}));
    OnDeviceReport(10, [](Firmware& f) { f.dcDirections = 0x8; });
    auto& pin4 = *inputs->Pins()[3];
    EXPECT_TRUE(WaitFor([&] { return pin4.OutputText().isVisibleTo(inputs); }));

    auto* outputs = Choose<Devices::Solvane::Views::DcOutputs::Function>(*panel, "DC Outputs");
    ASSERT_NE(outputs, nullptr);
    auto& pin3 = *outputs->Pins()[2];
    EXPECT_TRUE(outputs->Pins()[3]->DirectionSwitch().isChecked()) << "pin 4 made an output on the device";
    QTest::mouseClick(&pin3, Qt::LeftButton, {}, pin3.LabelText().geometry().center());
    QTest::mouseClick(&pin3.DirectionSwitch(), Qt::LeftButton);
    EXPECT_EQ(NextCommand(), (ByteVector{17, 2, 1, 0}));
    OnDeviceReport(10, [](Firmware& f) { f.dcDirections = 0x0; });
    auto& pin4Out = outputs->Pins()[3]->DirectionSwitch();
    EXPECT_TRUE(WaitFor([&] { return !pin4Out.isChecked(); }));

    auto* alerts = Choose<Devices::Solvane::Views::Alerter::Function>(*panel, "Alert Senders and Receivers");
    ASSERT_NE(alerts, nullptr);
    Pick(alerts->Voices()[1]->Clusters()[0]->Senders(), 5);
    EXPECT_EQ(NextCommand(), (ByteVector{25, 9, 5, 0}));
    OnDeviceReport(12, [](Firmware& f) { f.alerter[56 + 1] = 17; });
    auto& chime = alerts->Voices()[1]->Chime().Pot();
    EXPECT_TRUE(WaitFor([&] { return chime.Value() == 17; }));
}

} // namespace
