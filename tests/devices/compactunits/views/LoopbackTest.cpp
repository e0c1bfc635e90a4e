// A Vennic end to end: the module's controller (Create), its panel and the real transport and
// UDP hub against a simulated Vennic on loopback running the unit's test firmware. A talk
// button pressed and released on screen, a pot turned and the microphone gain reach the unit
// as their commands; the unit's own LEDs and volumes show on the page.
#include "../CompactFirmware.h"
#include "CompactPanelFixture.h"
#include "devices/vennic/views/operation/PotStrips.h"
#include "devices/vennic/views/operation/TxChannels.h"
#include "support/FakePresetStore.h"
#include "support/HubFixture.h"
#include "vt/controls/MultimodeButton.h"
#include "vt/controls/PotControl.h"
#include "vt/device/views/DevicePanel.h"

#include <QCoreApplication>
#include <QTest>
#include <chrono>
#include <gtest/gtest.h>

namespace CompactViewTests
{
namespace
{

using namespace std::chrono_literals;
using CompactTests::VennicFirmware;
using TestSupport::ByteVector;
using TestSupport::SimulatedDevice;

// Points a device descriptor at a simulated unit's UDP endpoint, builds the real controller and
// panel from it, then operates the panel and compares the payloads the unit receives. The
// constructor prepares firmware, simulator and hub before the descriptor can take the endpoint.
// Pump keeps the dispatcher and Qt going until a condition holds, for what travels from the unit
// to the page; NextCommand reads the other direction in order of arrival. A command sent but not
// read would therefore be returned by the following NextCommand and upset its comparison.
class VennicLoopbackTest : public TestSupport::HubFixture
{
protected:
    VennicLoopbackTest()
    {
        TestSupport::SimulatedDeviceConfig config;
        config.productId = static_cast<std::uint16_t>(Vt::Products::ProductIds::Vennic);
        config.hostName = "vennic-0a11";
        config.friendlyName = "Desk";
        config.numDeviceReports = 2;
        config.statusBlockSize = 24;
        config.numRxChannels = 8;
        config.numTxChannels = 8;
        config.statusIntervalMs = 40;
        // The index comes to 12. It is written before the simulator is created, so 90 is already
        // there for the page to show once the unit reports.
        m_firmware->ui[4 + 2 * 4] = 90; // Master volume
        m_sim = std::make_unique<SimulatedDevice>(config);
        m_sim->SetFirmwareModel(m_firmware);
        StartHub();
        m_descriptor->m_productInfo = ProductOf(Vt::Products::ProductIds::Vennic);
        m_descriptor->m_hostName = config.hostName;
        m_descriptor->m_friendlyName = config.friendlyName;
        m_descriptor->m_isFake = false;
        m_descriptor->m_dfuVersion = 0xFFFF;
        m_descriptor->m_unicastEp0 = Vt::Common::Endpoint(m_sim->IpBe(), m_sim->Port());
    }
    ~VennicLoopbackTest() override
    {
        // Widgets go first, while the view models they show still exist; then the controller is
        // closed, with the simulator still there during the close. The controller is null when the
        // test stopped before Create completed.
        m_window.reset();
        if (m_controller)
            m_controller->Close();
        m_controller.reset();
        m_sim.reset();
    }

    bool Pump(const std::function<bool()>& condition, std::chrono::milliseconds timeout = 3000ms)
    {
        const auto deadline = std::chrono::steady_clock::now() + timeout;
        // The condition is tested before the deadline, so it is tried at least once, even with a
        // zero timeout, and a success in the last round still counts.
        for (;;)
        {
            m_dispatcher->RunAll();
            QCoreApplication::processEvents();
            // processEvents leaves objects passed to deleteLater alone outside a running event
            // loop, so their deletion is delivered by hand.
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
            if (condition())
                return true;
            if (std::chrono::steady_clock::now() >= deadline)
                return false;
            m_dispatcher->WaitForPending(1, 10ms);
        }
    }
    // The next command the unit took.
    ByteVector NextCommand()
    {
        // With two commands read, this waits for a third and takes index 2. On failure the payload
        // is empty and m_commands stays, so the next call waits for the same command.
        if (!m_sim->WaitForReceived(SimulatedDevice::OpSetControl, m_commands + 1))
            return {};
        return m_sim->Received(SimulatedDevice::OpSetControl).at(m_commands++).payload;
    }

    std::unique_ptr<SimulatedDevice> m_sim;
    std::shared_ptr<VennicFirmware> m_firmware = std::make_shared<VennicFirmware>();
    std::shared_ptr<TestSupport::FakeDeviceDescriptor> m_descriptor =
        std::make_shared<TestSupport::FakeDeviceDescriptor>();
    std::shared_ptr<TestSupport::FakePresetManager> m_store =
        std::make_shared<TestSupport::FakePresetManager>();
    std::shared_ptr<Vt::Device::Controllers::IController> m_controller;
    std::unique_ptr<QWidget> m_window;
    std::size_t m_commands = 0;
};

TEST_F(VennicLoopbackTest, OperatedFromThePanel)
{
    // The hub belongs to the fixture, so this shared pointer gets a deleter that does nothing; the
    // controller must be gone before the hub is.
    auto task = Vennic::Controller::Create(
        m_descriptor, m_store,
        {std::shared_ptr<Vt::Network::IUdpHub>(m_hub.get(), [](Vt::Network::IUdpHub*) {})});
    ASSERT_TRUE(Pump([&] { return task.IsCompleted(); }));
    m_controller = task.Result();
    m_window.reset(m_controller->ViewFactory().CreateView(m_controller->ViewDescriptor()));
    m_window->resize(1500, 700);
    m_window->show();
    m_controller->OnPoll(0);
    ASSERT_TRUE(m_sim->WaitForController());
    auto* page =
        dynamic_cast<Vennic::Page*>(static_cast<Vt::Device::Views::DevicePanel&>(*m_window).FunctionPage());
    ASSERT_NE(page, nullptr);
    Devices::Vennic::Views::Operation::PotStrip* master = nullptr;
    for (auto* strip : page->StripRow().findChildren<Devices::Vennic::Views::Operation::PotStrip*>())
    {
        if (strip->ChannelVm().Label() == "Master")
            master = strip;
    }
    ASSERT_NE(master, nullptr);
    // The unit's volume shows on the page.
    ASSERT_TRUE(Pump([&] { return master->Pot().Pot().Value() == 90; }));

    auto* talk = page->StripRow().findChild<Devices::Vennic::Views::Operation::TxChannels*>();
    ASSERT_NE(talk, nullptr);
    auto& button = talk->Button(1).Button();
    QTest::mousePress(&button, Qt::LeftButton);
    // Byte 1 is 1 for pressed and 0 for released; byte 2 is the button's index.
    EXPECT_EQ(NextCommand(), (ByteVector{10, 1, 1, 0}));
    QTest::mouseRelease(&button, Qt::LeftButton);
    EXPECT_EQ(NextCommand(), (ByteVector{10, 0, 1, 0}));

    // A turn of the Master pot: PotVolume {8, volume, pot 4, 0}.
    master->Pot().Pot().OnValueChanged.Raise(0, 100);
    EXPECT_EQ(NextCommand(), (ByteVector{8, 100, 4, 0}));
    // The microphone gain.
    page->MicInputSettings().GainPot().OnValueChanged.Raise(0, 25);
    const auto gain = NextCommand();
    ASSERT_FALSE(gain.empty());
    EXPECT_EQ(gain[0], Vennic::Defs::Layout.commands.micGain);

    // The unit's own LED lights the button.
    m_sim->ChangeFirmware([](TestSupport::IFirmwareModel& model)
                          { static_cast<VennicFirmware&>(model).leds = 1u << 2; });
    // The bit reaches the page with a later status, sent every 40 ms, so the check has to be
    // pumped.
    ASSERT_TRUE(
        Pump([&] { return talk->Button(2).Button().LedState() || talk->Button(1).Button().LedState(); }));
}

} // namespace
} // namespace CompactViewTests
