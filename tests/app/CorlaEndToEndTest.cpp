// Each speaker model end to end on loopback, operated from its panel: the program's composition in
// static-only discovery mode with a simulated Corla or CorlaB (running that model's test firmware)
// in the static address list. It is listed and opened by its check box; a source selected, a trim
// turned, a limit chosen and a speaker setting switched on the panel reach the speaker as their
// bytes; a change on the speaker itself moves the page.
#include "app/DeviceModules.h"
#include "devices/corlaspeakers/SpeakerFirmware.h"
#include "devices/corlaspeakers/views/operation/Channel.h"
#include "devices/corlaspeakers/views/operation/Function.h"
#include "devices/corlaspeakers/views/operation/InputSettings.h"
#include "devices/corlaspeakers/views/operation/OutputSettings.h"
#include "devices/corlaspeakers/views/speakersettings/Function.h"
#include "platform/ApplicationData.h"
#include "support/FakeInterfaceSource.h"
#include "support/HubFixture.h"
#include "support/ModulePanelChecks.h"
#include "support/SimulatedDevice.h"
#include "vt/controls/FabricatorStackPanel.h"
#include "vt/controls/PotControl.h"
#include "vt/device/views/DevicePanel.h"
#include "vt/devicescontrol/views/DeviceSelector.h"
#include "vt/devicescontrol/views/DevicesView.h"
#include "vt/devicescontrol/views/MainPage.h"
#include "vt/devicescontrol/views/SplitView.h"
#include "vt/products/ProductIds.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QRadioButton>
#include <QTest>
#include <QToolButton>

#include <arpa/inet.h>

#include "StaticListFixture.h"

#include <gtest/gtest.h>

namespace
{

using TestSupport::SimulatedDevice;
using TestSupport::WaitFor;
namespace Ops = Devices::CorlaSpeakers::Views::Operation;
using SettingsPage = Devices::CorlaSpeakers::Views::SpeakerSettings::Function;

struct SpeakerCase
{
    const char* name;
    std::uint32_t productId;
    bool isCorlaB;
};

TestSupport::SimulatedDeviceConfig Speaker(const SpeakerCase& c)
{
    TestSupport::SimulatedDeviceConfig config;
    config.productId = static_cast<std::uint16_t>(c.productId);
    config.danteId = 0xC1;
    config.friendlyName = "Desk Monitor";
    config.hostName = "desk-monitor";
    config.numDeviceReports = 1;
    config.statusBlockSize = 12;
    config.numRxChannels = 4;
    config.numTxChannels = 0;
    config.maxUniPayload = 484;
    config.partSize = 480;
    config.statusIntervalMs = 100;
    return config;
}

class CorlaEndToEndTest : public TestSupport::StaticListFixture,
                          public ::testing::WithParamInterface<SpeakerCase>
{
protected:
    void SetUp() override
    {
        firmware = GetParam().isCorlaB ? std::make_shared<CorlaTests::CorlaBFirmware>()
                                       : std::make_shared<CorlaTests::CorlaFirmware>();
        // On the desk: mix 1-2 selected, every source selectable, group 3, volume 90.
        firmware->image[27] = 5;
        firmware->image[28] = 0xFF;
        firmware->image[31] = 3;
        firmware->volume = 90;
        speaker.SetFirmwareModel(firmware);
        Platform::ApplicationData(temp.Path() / "ToberController", nullptr).SetVersion(9);
        ComposeStaticOnly();
    }

    // The next command the speaker took, its firmware having applied it.
    TestSupport::ByteVector NextCommand()
    {
        if (!speaker.WaitForReceived(SimulatedDevice::OpSetControl, m_commands + 1))
            return {};
        return speaker.Received(SimulatedDevice::OpSetControl).at(m_commands++).payload;
    }
    std::uint8_t Image(std::size_t at)
    {
        std::uint8_t value = 0;
        speaker.ChangeFirmware([&](TestSupport::IFirmwareModel& model)
                               { value = static_cast<CorlaTests::CorlaFirmware&>(model).image[at]; });
        return value;
    }

    std::shared_ptr<CorlaTests::CorlaFirmware> firmware;
    SimulatedDevice speaker{Speaker(GetParam())};
    std::size_t m_commands = 0;
};

TEST_P(CorlaEndToEndTest, OperatedFromItsPanel)
{
    auto* panel = OpenListed(speaker.IpBe(), 0xC1);
    ASSERT_NE(panel, nullptr);
    ASSERT_TRUE(WaitFor([&] { return qobject_cast<Ops::Function*>(panel->FunctionPage()) != nullptr; }));
    auto* page = qobject_cast<Ops::Function*>(panel->FunctionPage());
    ASSERT_TRUE(speaker.WaitForController());

    // The speaker's report reaches the page.
    ASSERT_TRUE(WaitFor([&] { return page->SpeakerGroupText().text() == "Group 3"; }));
    auto* mix14 = qobject_cast<Ops::Channel*>(page->Strips().at(6));
    ASSERT_TRUE(
        WaitFor([&] { return qobject_cast<Ops::Channel*>(page->Strips().at(4))->Radio().text() == "On"; }));

    // A source selected by its radio.
    QTest::mouseClick(&mix14->Radio(), Qt::LeftButton, Qt::NoModifier,
                      QPoint(8, mix14->Radio().height() / 2));
    EXPECT_EQ(NextCommand(), (TestSupport::ByteVector{5, 7, 0, 0}));
    EXPECT_EQ(Image(27), 7);

    // A trim turned and a limit chosen in the strips' settings.
    QTest::mouseClick(&page->SettingsButton(), Qt::LeftButton);
    QCoreApplication::processEvents();
    auto* input = qobject_cast<Ops::InputSettings*>(page->Strips().at(0)->SettingsView());
    auto* output = qobject_cast<Ops::OutputSettings*>(page->Strips().at(7)->SettingsView());
    ASSERT_NE(input, nullptr);
    ASSERT_NE(output, nullptr);
    input->TrimDial().OnValueChanged.Raise(0, 72); // +2 dB
    const auto trim = NextCommand();
    ASSERT_EQ(trim.size(), 4u);
    EXPECT_EQ(trim[0], 8);
    EXPECT_EQ(trim[1], 0);
    EXPECT_NE(Image(12), 0);
    output->VolumeLimitList().setCurrentIndex(2);
    EXPECT_EQ(NextCommand(), (TestSupport::ByteVector{16, 2, 0, 0}));
    EXPECT_EQ(Image(23), 2);

    // A speaker setting switched on the speaker settings page, chosen in the configuration box.
    TestSupport::ClickHeaderButton(*panel, "buttonDashboard");
    TestSupport::ClickHeaderButton(*panel, "buttonConfiguration");
    QRadioButton* choice = nullptr;
    for (auto* radio : panel->findChildren<QRadioButton*>())
    {
        if (radio->text() == "Speaker Settings" && radio->isVisible())
            choice = radio;
    }
    ASSERT_NE(choice, nullptr);
    QTest::mouseClick(choice, Qt::LeftButton, Qt::NoModifier, QPoint(8, choice->height() / 2));
    // (Closing the overlay would return to the operation page.)
    ASSERT_TRUE(WaitFor([&] { return qobject_cast<SettingsPage*>(panel->FunctionPage()) != nullptr; }));
    auto* settingsPage = qobject_cast<SettingsPage*>(panel->FunctionPage());
    auto* lfCut = settingsPage->findChild<QCheckBox*>(QStringLiteral("lfCut"));
    ASSERT_NE(lfCut, nullptr);
    lfCut->click();
    EXPECT_EQ(NextCommand(), (TestSupport::ByteVector{19, 1, 0, 0}));

    // The speaker's own front panel moves its group; the page follows its next report.
    speaker.ChangeFirmware([](TestSupport::IFirmwareModel& f)
                           { static_cast<CorlaTests::CorlaFirmware&>(f).image[31] = 5; });
    speaker.BumpGeneration(4);
    auto* group = settingsPage->findChild<QComboBox*>(QStringLiteral("speakerGroup"));
    ASSERT_NE(group, nullptr);
    EXPECT_TRUE(WaitFor([&] { return group->currentIndex() == 5; }));
}

INSTANTIATE_TEST_SUITE_P(Models, CorlaEndToEndTest,
                         ::testing::Values(SpeakerCase{"Corla", Vt::Products::ProductIds::Corla, false},
                                           SpeakerCase{"CorlaB", Vt::Products::ProductIds::CorlaB, true}),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
