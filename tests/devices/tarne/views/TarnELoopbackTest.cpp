// TarnE end to end: the module's controller, its panel and the real transport and UDP hub
// against a simulated TarnE on loopback. A small model of the unit's firmware, plugged into the
// simulated device, applies the module's commands and lays out its Settings report by hand; the
// AES3 locks are the unit's status flags (bits 2-9 receive, 10 transmit).
#include "devices/tarne/Controller.h"
#include "devices/tarne/models/impl/PresetSet.h"
#include "devices/tarne/views/AudioSettingsBox.h"
#include "devices/tarne/views/operation/Channel.h"
#include "devices/tarne/views/operation/ChannelPair.h"
#include "devices/tarne/views/operation/ChannelPairSettings.h"
#include "devices/tarne/views/operation/Function.h"
#include "platform/Clock.h"
#include "support/ClickWalk.h"
#include "support/FakeDeviceDescriptor.h"
#include "support/FakePresetStore.h"
#include "support/HubFixture.h"
#include "support/RunDeferredDeletes.h"
#include "support/SimulatedDevice.h"
#include "vt/controls/RadioGroup.h"
#include "vt/device/viewmodels/ViewType.h"
#include "vt/device/views/DeviceControlPanel.h"
#include "vt/device/views/DevicePanel.h"
#include "vt/products/ProductIds.h"
#include "vt/products/ProductTable.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QLabel>
#include <QRadioButton>
#include <QTest>
#include <QToolButton>
#include <array>
#include <chrono>
#include <functional>
#include <gtest/gtest.h>
#include <memory>

namespace TarnETests
{
namespace
{

using namespace std::chrono_literals;
using Devices::TarnE::Views::Operation::Function;
using TestSupport::ByteVector;
using TestSupport::SimulatedDevice;

// The unit's settings as its firmware keeps them.
class TarnEFirmware final : public TestSupport::IFirmwareModel
{
public:
    // Two bits per pair, pair p at bits 2p and 2p + 1: 0 auto, 1 analogue, 2 digital.
    std::uint16_t inputChoices = 0;
    std::uint8_t txClockSource = 0;
    std::uint8_t dacLevel = 0;
    // One rate code per pair's receiver, in pair order; code 2 is 48000 Hz and code 4 is 96000 Hz,
    // as for txSrate.
    std::array<std::uint8_t, 8> rxSrates{2, 2, 0, 0, 0, 0, 0, 0};
    std::uint8_t txSrate = 2;
    // One bit per pair, pair 0 lowest; a set bit means that the pair uses its AES3 input.
    std::uint8_t inputSelections = 0;

    // Entries of {command, argument, argument, 0}: 5 an input choice {5, pair, choice}, 6 the
    // transmit clock source, 7 the DAC level. Each changes the Settings report (type 4).
    std::vector<std::uint8_t> ApplySetControl(const ByteVector& payload) override
    {
        // Takes whole entries only, so one payload may carry several, and up to three bytes left
        // over at the end are ignored.
        for (std::size_t at = 0; at + 4 <= payload.size(); at += 4)
        {
            // The limit on the pair keeps the shift at 14 or less, inside the 16 bits of
            // inputChoices. An entry for a higher pair matches no branch and changes nothing.
            if (payload[at] == 5 && payload[at + 1] < 8)
            {
                // Clears the pair's two bits and then sets the new ones, leaving the other pairs
                // alone. For {5, 2, 2, 0} the shift is 4, so the mask clears 0x30 and the choice
                // adds 0x20.
                const unsigned shift = 2u * payload[at + 1];
                inputChoices = static_cast<std::uint16_t>((inputChoices & ~(3u << shift)) |
                                                          ((payload[at + 2] & 3u) << shift));
            }
            else if (payload[at] == 6)
                txClockSource = payload[at + 1];
            else if (payload[at] == 7)
                dacLevel = payload[at + 1];
        }
        return {4};
    }

    // As long as the statusBlockSize of 32 that the fixture configures. The locks are not part of
    // it; the tests set them with SetStatusFlags.
    ByteVector StatusBlock() const override { return ByteVector(32, 0xFF); }

    std::optional<ByteVector> Report(std::uint8_t type) const override
    {
        if (type != 4)
            return std::nullopt;
        // Sixteen bytes: the choices with the low byte first, clock source, DAC level, the eight
        // receive rates at 4 to 11, the transmit rate at 12, the selections at 13 and two zeros.
        // It is written out by hand, so a mistake in the module's own parsing cannot cancel itself
        // out here.
        ByteVector b{static_cast<std::uint8_t>(inputChoices), static_cast<std::uint8_t>(inputChoices >> 8),
                     txClockSource, dacLevel};
        b.insert(b.end(), rxSrates.begin(), rxSrates.end());
        b.insert(b.end(), {txSrate, inputSelections, 0, 0});
        return b;
    }
};

// Starts the simulated unit and the hub and describes the unit to the module, but opens nothing. A
// test then either calls Open for the controller with its panel or makes the device model alone.
class TarnELoopbackTest : public TestSupport::HubFixture
{
protected:
    TarnELoopbackTest()
    {
        TestSupport::SimulatedDeviceConfig config;
        config.productId = static_cast<std::uint16_t>(Vt::Products::ProductIds::TarnE);
        config.variantId = 1;
        config.hostName = "tarne-5e0a12";
        config.friendlyName = "AES Rack";
        config.numDeviceReports = 1;
        config.statusBlockSize = 32;
        config.numRxChannels = 16;
        config.numTxChannels = 16;
        // A status every 40 ms, so a changed lock reaches the panel well within the 3 seconds that
        // Pump allows.
        config.statusIntervalMs = 40;
        m_sim = std::make_unique<SimulatedDevice>(config);
        // The simulator and the test share this one model, so a test can read from m_firmware what
        // a command has changed.
        m_sim->SetFirmwareModel(m_firmware);
        StartHub();

        for (const auto& row : Vt::Products::ProductTable::CreateRows())
        {
            if (row->ProductId() == Vt::Products::ProductIds::TarnE)
                m_descriptor->m_productInfo = row;
        }
        m_descriptor->m_hostName = config.hostName;
        m_descriptor->m_friendlyName = config.friendlyName;
        m_descriptor->m_variantId = 1;
        // The simulator's own address and port, which lead the controller to this unit on
        // loopback.
        m_descriptor->m_unicastEp0 = Vt::Common::Endpoint(m_sim->IpBe(), m_sim->Port());
    }

    ~TarnELoopbackTest() override
    {
        // The widgets go first, since they show the controller's view models, and the simulated
        // unit last, so it is still there while the controller closes. A test that never called
        // Open has no controller, hence the check.
        m_window.reset();
        if (m_controller)
            m_controller->Close();
        m_controller.reset();
        m_sim.reset();
    }

    void Open()
    {
        // The hub stays the fixture's: the shared pointer made here has a deleter that does
        // nothing. Whatever keeps it must therefore be gone before the fixture's hub is, which the
        // destructor sees to for the controller.
        auto task = Devices::TarnE::Controller::Create(
            m_descriptor, m_store,
            {std::shared_ptr<Vt::Network::IUdpHub>(m_hub.get(), [](Vt::Network::IUdpHub*) {})});
        // The task completes only while the dispatcher and Qt's events are run, so waiting without
        // Pump would not end. A failed ASSERT in this helper returns from Open alone; the test
        // itself carries on.
        ASSERT_TRUE(Pump([&] { return task.IsCompleted(); }));
        m_controller = task.Result();
        m_window.reset(m_controller->ViewFactory().CreateView(m_controller->ViewDescriptor()));
        m_window->resize(1500, 520);
        m_window->show();
        m_controller->OnPoll(0);
        ASSERT_TRUE(m_sim->WaitForController());
        ASSERT_NE(Page(), nullptr);
        ASSERT_EQ(Page()->Strips().size(), 8u);
    }

    Vt::Device::Views::DevicePanel& Panel() const
    {
        // An unchecked cast of the window that Open creates, so this and the helpers built on it
        // may be used only after Open.
        return static_cast<Vt::Device::Views::DevicePanel&>(*m_window);
    }
    // The click a user gives the name plate's or the overlay header's button of that name.
    void Click(const char* name)
    {
        QAbstractButton* button = TestSupport::HeaderButton(Panel(), name);
        ASSERT_NE(button, nullptr) << name;
        QTest::mouseClick(button, Qt::LeftButton);
        // Views that the click replaced are deleted now, so a later search for child widgets
        // cannot find the old ones.
        TestSupport::RunDeferredDeletes();
    }
    // Null while another page is shown, such as the audio settings page. ChannelView does not
    // check for that and works only on the operating page.
    Function* Page() const { return qobject_cast<Function*>(Panel().FunctionPage()); }
    Devices::TarnE::Views::Operation::Channel& ChannelView(std::size_t c) const
    {
        return *Page()->Strips().at(c / 2)->ChannelView(c % 2);
    }

    // Runs the module's queued work and Qt's events in turn until the condition holds, and returns
    // false once the time is up. The condition is checked before the deadline, so it is tried at
    // least once and a success in the last round still counts.
    bool Pump(const std::function<bool()>& condition, std::chrono::milliseconds timeout = 3000ms)
    {
        const auto deadline = std::chrono::steady_clock::now() + timeout;
        for (;;)
        {
            m_dispatcher->RunAll();
            QCoreApplication::processEvents();
            // processEvents does not reliably deliver deferred deletes outside a running event
            // loop, so they are sent explicitly.
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
            if (condition())
                return true;
            if (std::chrono::steady_clock::now() >= deadline)
                return false;
            // Waits up to 10 ms for new work instead of spinning; the short limit keeps Qt's
            // events and the condition served when nothing is queued.
            m_dispatcher->WaitForPending(1, 10ms);
        }
    }

    // The next command the unit took (its firmware has applied it by then).
    ByteVector NextCommand()
    {
        // m_commands counts the commands already taken, so this waits for one more than that. On a
        // timeout the result is empty and the count stays, so the caller's comparison fails
        // instead of hanging. Commands come back in the order received, so one that a test does
        // not expect turns up at the next call.
        if (!m_sim->WaitForReceived(SimulatedDevice::OpSetControl, m_commands + 1))
            return {};
        return m_sim->Received(SimulatedDevice::OpSetControl).at(m_commands++).payload;
    }

    void Firmware(const std::function<void(TarnEFirmware&)>& change)
    {
        // The values change first and the generation of report 4 is raised after, so whoever sees
        // the new generation reads the new values. The cast holds because the fixture installs no
        // other model.
        m_sim->ChangeFirmware([&](TestSupport::IFirmwareModel& model)
                              { change(static_cast<TarnEFirmware&>(model)); });
        m_sim->BumpGeneration(4);
    }

    std::unique_ptr<SimulatedDevice> m_sim;
    std::shared_ptr<TestSupport::FakeDeviceDescriptor> m_descriptor =
        std::make_shared<TestSupport::FakeDeviceDescriptor>();
    std::shared_ptr<TestSupport::FakePresetManager> m_store =
        std::make_shared<TestSupport::FakePresetManager>();
    std::shared_ptr<Vt::Device::Controllers::IController> m_controller;
    std::unique_ptr<QWidget> m_window;
    std::shared_ptr<TarnEFirmware> m_firmware = std::make_shared<TarnEFirmware>();
    std::size_t m_commands = 0;
};

TEST_F(TarnELoopbackTest, OperatedEndToEndFromItsPanel)
{
    Open();
    // A lock bit and a Settings report changed on the unit show on the page.
    m_sim->SetStatusFlags(1u | (1u << 2) | (1u << 10)); // pair 0 and the transmitter locked
    // 0x03 sets the bits of pairs 0 and 1. Channel 2, the first of pair 1, must then read "AES3
    // In", and channel 4, in pair 2, stays on the line input.
    Firmware([](TarnEFirmware& unit) { unit.inputSelections = 0x03; });
    ASSERT_TRUE(Pump([&] { return ChannelView(2).LabelI()->text() == "AES3 In"; }));
    EXPECT_EQ(ChannelView(0).LabelI()->text(), "AES3 In");
    EXPECT_EQ(ChannelView(4).LabelI()->text(), "Line In");
    const auto& pair1 = *Page()->Strips().at(1);
    // Pair 1 uses its AES3 input without a lock, as only bit 2, pair 0's, was set among the
    // receivers.
    EXPECT_FALSE(pair1.PairVm().IsAes3InLocked());
    EXPECT_TRUE(Page()->Strips().at(0)->PairVm().IsAes3InLocked());
    EXPECT_TRUE(ChannelView(9).ChannelVm().IsOutLocked());

    // An input choice from pair 2's settings panel reaches the unit as its bytes.
    QTest::mouseClick(&ChannelView(5).SettingsButton(), Qt::LeftButton);
    auto* settings = Page()->Strips().at(2)->Settings();
    ASSERT_NE(settings, nullptr);
    QRadioButton* aes3 = settings->InputChoice().Radios().at(2);
    // Aimed 8 pixels from the left edge at half height, to hit the button itself and not empty
    // space in a wide widget.
    QTest::mouseClick(aes3, Qt::LeftButton, Qt::NoModifier, QPoint(8, aes3->height() / 2));
    EXPECT_EQ(NextCommand(), (ByteVector{5, 2, 2, 0}));
    // Pair 2's bits start at 4, so choice 2 gives 2 << 4 = 0x20 in the report's first byte.
    ASSERT_TRUE(Pump([&] { return m_firmware->Report(4)->at(0) == 0x20; }));

    // The audio settings page, by the configuration box: the TarnE's box.
    Click("buttonDashboard");
    Click("buttonConfiguration");
    for (QRadioButton* radio : Panel().SettingsView()->Box()->findChildren<QRadioButton*>())
    {
        if (radio->text() == QStringLiteral("Audio Settings"))
            QTest::mouseClick(radio, Qt::LeftButton, Qt::NoModifier, QPoint(8, radio->height() / 2));
    }
    // Done after the loop and not inside it: the list being walked holds plain pointers to the
    // radios of the configuration box.
    TestSupport::RunDeferredDeletes();
    auto* box = Panel().FunctionPage()->findChild<Devices::TarnE::Views::AudioSettingsBox*>();
    ASSERT_NE(box, nullptr);
    // The box learns the lock from a status that arrives after it is shown, so this has to be
    // waited for.
    ASSERT_TRUE(Pump([&] { return box->LockText().text() == "Locked"; }));
    EXPECT_EQ(box->SrateText().text(), "48000 Hz");
    EXPECT_EQ(box->ClockSourceSelector().currentText(), "Dante");

    // A DAC level and a clock source chosen there reach the unit; its report brings them back.
    box->DacLevelSelector().setCurrentIndex(2);
    // setCurrentIndex does not emit activated, which Qt keeps for a choice made by the user, so
    // the test emits it itself.
    emit box->DacLevelSelector().activated(2);
    EXPECT_EQ(NextCommand(), (ByteVector{7, 2, 0, 0}));
    box->ClockSourceSelector().setCurrentIndex(1);
    emit box->ClockSourceSelector().activated(1);
    EXPECT_EQ(NextCommand(), (ByteVector{6, 1, 0, 0}));
    // The text follows the unit's report, not the selector, so it proves the whole way there and
    // back.
    ASSERT_TRUE(Pump([&] { return box->ClockSourceText().text() == "External WCK"; }));
    EXPECT_EQ(box->DacLevelSelector().currentText(), "+24 dBU");

    // A report changed on the unit, and the transmitter's lock lost.
    Firmware([](TarnEFirmware& unit) { unit.txSrate = 4; });
    // Bit 10 is left out while bits 0 and 2 stay as they were, so only the transmitter loses its
    // lock.
    m_sim->SetStatusFlags(1u | (1u << 2));
    // The rate comes by a report and the lock by a status, in no fixed order, so both are awaited
    // together.
    ASSERT_TRUE(
        Pump([&] { return box->SrateText().text() == "96000 Hz" && box->LockText().text() == "Unlocked"; }));
}

TEST_F(TarnELoopbackTest, APresetAppliedBackPartByPart)
{
    Firmware(
        [](TarnEFirmware& unit)
        {
            // Binary 10 01: pair 0 analogue and pair 1 digital. With the source and the level also
            // away from 0, the unit's values differ from the model's starting ones.
            unit.inputChoices = 0x0009;
            unit.txClockSource = 2;
            unit.dacLevel = 1;
        });
    // The device model alone, as the shell makes it for group control, polled as the page does.
    const auto device = Devices::TarnE::Controller::CreateDevice(
        m_descriptor, {std::shared_ptr<Vt::Network::IUdpHub>(m_hub.get(), [](Vt::Network::IUdpHub*) {})});
    device->Start();
    // No controller or page polls this device, so each round of Pump polls it before looking at
    // the condition.
    const auto pumpPolled = [&](const std::function<bool()>& condition)
    {
        return Pump(
            [&]
            {
                device->OnPoll(Platform::Clock::TickCount());
                return condition();
            },
            5000ms);
    };
    auto& state = device->DeviceState();
    // Waits until the first Settings report is in. Selection 4 gives the Inputs block alone; after
    // its 4 header bytes comes the low byte of the choices, 0x09.
    ASSERT_TRUE(pumpPolled([&]() -> bool
                           { return state.SerialisePreset("x")->GetSelectedParts(4, 3)->at(4) == 0x09; }));

    auto created = device->CreatePreset("Show");
    ASSERT_TRUE(pumpPolled([&]() -> bool { return created.IsCompleted(); }));
    const auto preset = created.Result();
    ASSERT_NE(std::dynamic_pointer_cast<Devices::TarnE::Models::Impl::PresetSet>(preset), nullptr);

    // "Audio settings" (bit 0) sends the device block and the Audio block; "Channel names" the
    // names; "Settings" (bit 2) the Inputs block alone.
    const std::vector<std::pair<std::uint32_t, std::vector<std::uint8_t>>> parts{
        {1, {0, 3}}, {2, {1}}, {4, {2}}};
    for (const auto& [selection, types] : parts)
    {
        SCOPED_TRACE(selection);
        const std::size_t before = m_sim->Presets().size();
        // The condition is true at once, so this is a single round: one poll and the work already
        // queued, before the next part is applied.
        ASSERT_TRUE(pumpPolled([] { return true; }));
        auto applied = device->ApplyPreset(*preset, selection, 3);
        ASSERT_TRUE(pumpPolled([&]() -> bool { return applied.IsCompleted(); }));
        EXPECT_TRUE(applied.Result());
        ASSERT_EQ(m_sim->Presets().size(), before + 1);
        const ByteVector sent = m_sim->Presets().back();
        const auto expected = *preset->GetSelectedParts(selection, 3);
        // Checked first because the comparison below steps back expected.size() bytes from the end
        // of sent. Only the tail is compared, so bytes in front of the blocks are allowed.
        ASSERT_GE(sent.size(), expected.size());
        EXPECT_TRUE(
            std::equal(expected.begin(), expected.end(), sent.end() - static_cast<long>(expected.size())));
        std::vector<std::uint8_t> seen;
        // Steps from block to block: byte 0 of a header is the type, and bytes 2 and 3 give the
        // length in 4-byte words, low byte first. A length of 3 moves on by 4 + 12 = 16 bytes.
        for (std::size_t at = 0; at + 4 <= expected.size();
             at += 4u + 4u * (expected[at + 2] | (expected[at + 3] << 8)))
            seen.push_back(expected[at]);
        // The order counts too: selection 1 must give block 0 and then block 3.
        EXPECT_EQ(seen, types);
    }
}

} // namespace
} // namespace TarnETests
