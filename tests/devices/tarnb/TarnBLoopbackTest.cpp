// TarnB end to end: the module's controller, its panel and the real transport and UDP hub
// against a simulated TarnB on loopback. A small model of the unit's firmware, plugged into the
// simulated device, applies the module's commands to its channels and lays out its status
// block by hand (meters at 0, gains at 4, input modes at 8).
#include "devices/tarnb/Controller.h"
#include "devices/tarncommon/views/DashboardBox.h"
#include "devices/tarninputs/views/ViewFactory.h"
#include "devices/tarninputs/views/operation/Channel.h"
#include "devices/tarninputs/views/operation/Function.h"
#include "support/FakeDeviceDescriptor.h"
#include "support/FakePresetStore.h"
#include "support/HubFixture.h"
#include "support/SimulatedDevice.h"
#include "vt/controls/InputControl.h"
#include "vt/controls/meters/BarMeter.h"
#include "vt/device/models/impl/BaseTransport.h"
#include "vt/device/viewmodels/NavigateTo.h"
#include "vt/device/views/DevicePanel.h"
#include "vt/products/ProductIds.h"
#include "vt/products/ProductTable.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QLabel>
#include <QTest>
#include <array>
#include <chrono>
#include <functional>
#include <gtest/gtest.h>
#include <memory>

namespace TarnTests
{
namespace
{

using namespace std::chrono_literals;
using Devices::TarnInputs::Views::Operation::Channel;
using Devices::TarnInputs::Views::Operation::Function;
using TestSupport::ByteVector;
using TestSupport::MemoryStorage;
using TestSupport::SimulatedDevice;

// The four channels of the simulated unit, as its firmware keeps them.
class TarnBFirmware final : public TestSupport::IFirmwareModel
{
public:
    std::array<std::uint8_t, 4> gains{10, 3, 12, 0};
    std::uint32_t modes = 0x02 | (0x01 << 2) | (0x03 << 4) | (0x01 << 6); // Mic, Line, Phantom, Line
    std::array<std::uint8_t, 4> meters{255, 255, 255, 255};               // silence

    // Entries of {command, channel, value, 0}: 5 a gain, 6 an input mode. The unit has no
    // report of its own.
    std::vector<std::uint8_t> ApplySetControl(const ByteVector& payload) override
    {
        for (std::size_t at = 0; at + 4 <= payload.size(); at += 4)
        {
            const std::uint8_t channel = payload[at + 1];
            if (channel >= 4)
                continue;
            if (payload[at] == 5)
                gains[channel] = payload[at + 2];
            else if (payload[at] == 6)
                modes = (modes & ~(3u << (2 * channel))) | ((payload[at + 2] & 3u) << (2 * channel));
        }
        return {};
    }

    ByteVector StatusBlock() const override
    {
        ByteVector block(meters.begin(), meters.end());
        block.insert(block.end(), gains.begin(), gains.end());
        for (int i = 0; i < 4; ++i)
            block.push_back(static_cast<std::uint8_t>(modes >> (8 * i)));
        return block;
    }
};

class TarnBLoopbackTest : public TestSupport::HubFixture
{
protected:
    TarnBLoopbackTest()
    {
        TestSupport::SimulatedDeviceConfig config;
        config.productId = static_cast<std::uint16_t>(Vt::Products::ProductIds::TarnB);
        config.variantId = 1;
        config.hostName = "tarnb-5e0a11";
        config.friendlyName = "Drum Riser";
        config.statusBlockSize = 12;
        config.numRxChannels = 0;
        config.numTxChannels = 4;
        config.statusIntervalMs = 40; // as a unit does, whatever the test sends besides
        m_sim = std::make_unique<SimulatedDevice>(config);
        m_sim->SetFirmwareModel(m_firmware);
        StartHub();

        m_descriptor->m_productInfo = Product(Vt::Products::ProductIds::TarnB);
        m_descriptor->m_hostName = config.hostName;
        m_descriptor->m_friendlyName = config.friendlyName;
        m_descriptor->m_variantId = 1;
        m_descriptor->m_unicastEp0 = Vt::Common::Endpoint(m_sim->IpBe(), m_sim->Port());
        m_sim->SetChannelName(false, 0, "Kick");
        m_sim->SetChannelName(false, 1, "Snare");
        m_sim->SetChannelName(false, 2, "Hi-hat");
        m_sim->SetChannelName(false, 3, "Floor");
    }

    ~TarnBLoopbackTest() override
    {
        m_window.reset();
        if (m_controller)
            m_controller->Close();
        m_controller.reset();
        m_sim.reset();
    }

    static std::shared_ptr<const Vt::Products::IProductInfo> Product(std::uint32_t id)
    {
        for (const auto& row : Vt::Products::ProductTable::CreateRows())
        {
            if (row->ProductId() == id)
                return row;
        }
        return nullptr;
    }

    // Opens the panel as the devices page does: Create, the panel view shown, the first poll.
    void Open()
    {
        auto task = Devices::TarnB::Controller::Create(
            m_descriptor, m_store,
            {std::shared_ptr<Vt::Network::IUdpHub>(m_hub.get(), [](Vt::Network::IUdpHub*) {})});
        ASSERT_TRUE(Pump([&] { return task.IsCompleted(); }));
        m_controller = task.Result();
        m_window.reset(m_controller->ViewFactory().CreateView(m_controller->ViewDescriptor()));
        m_window->resize(1100, 460);
        m_window->show();
        m_controller->OnPoll(0);
        ASSERT_TRUE(m_sim->WaitForController());
        ASSERT_NE(Page(), nullptr);
        ASSERT_EQ(Page()->Strips().size(), 4u);
    }

    Function* Page() const
    {
        return qobject_cast<Function*>(
            static_cast<Vt::Device::Views::DevicePanel&>(*m_window).FunctionPage());
    }
    Channel& Strip(std::size_t c) const { return *Page()->Strips().at(c); }
    Vt::Controls::InputControl& Controls(std::size_t c) const { return *Strip(c).Controls(); }

    // Runs the UI queue and the Qt events until the condition holds (or the time is up).
    bool Pump(const std::function<bool()>& condition, std::chrono::milliseconds timeout = 3000ms)
    {
        const auto deadline = std::chrono::steady_clock::now() + timeout;
        for (;;)
        {
            m_dispatcher->RunAll();
            QCoreApplication::processEvents();
            if (condition())
                return true;
            if (std::chrono::steady_clock::now() >= deadline)
                return false;
            m_dispatcher->WaitForPending(1, 10ms);
        }
    }

    // The next command the unit took (its firmware has applied it by then), and a status
    // that reports the result at once.
    ByteVector AnswerNextCommand()
    {
        if (!m_sim->WaitForReceived(SimulatedDevice::OpSetControl, m_commands + 1))
            return {};
        const auto packet = m_sim->Received(SimulatedDevice::OpSetControl).at(m_commands++);
        SendStatus();
        return packet.payload;
    }

    void SendStatus() { m_sim->SendStatus(); }

    // A look at, or a change of, the unit's firmware while the device runs.
    void Firmware(const std::function<void(TarnBFirmware&)>& use)
    {
        m_sim->ChangeFirmware([&](TestSupport::IFirmwareModel& model)
                              { use(static_cast<TarnBFirmware&>(model)); });
    }

    std::unique_ptr<SimulatedDevice> m_sim;
    std::shared_ptr<TestSupport::FakeDeviceDescriptor> m_descriptor =
        std::make_shared<TestSupport::FakeDeviceDescriptor>();
    std::shared_ptr<TestSupport::FakePresetManager> m_store =
        std::make_shared<TestSupport::FakePresetManager>();
    std::shared_ptr<Vt::Device::Controllers::IController> m_controller;
    std::unique_ptr<QWidget> m_window;
    std::shared_ptr<TarnBFirmware> m_firmware = std::make_shared<TarnBFirmware>();
    std::size_t m_commands = 0;
};

TEST_F(TarnBLoopbackTest, OperatedEndToEndFromItsPanel)
{
    m_store->storages[m_descriptor->HostName()] = std::make_shared<MemoryStorage>();
    m_store->storages[m_descriptor->HostName()]->SetTail({0, 1, 1, 1, 1}); // with channel names
    Open();

    // The unit's status shows its modes and gains; its names report names the strips.
    SendStatus();
    ASSERT_TRUE(
        Pump([&] { return Controls(2).Pot().Value() == 12 && Strip(3).ChannelName()->text() == "Floor"; }));
    EXPECT_EQ(Controls(0).Combo().currentText(), "Mic");
    EXPECT_EQ(Controls(1).Combo().currentText(), "Line");
    EXPECT_EQ(Controls(2).Combo().currentText(), "Mic +48V");
    EXPECT_EQ(Controls(0).Pot().Value(), 10);
    EXPECT_EQ(Controls(1).Pot().Value(), 3);
    EXPECT_EQ(Strip(0).ChannelName()->text(), "Kick");

    // Meters move from the status.
    Firmware([](TarnBFirmware& unit) { unit.meters = {55, 255, 120, 255}; });
    SendStatus();
    ASSERT_TRUE(Pump([&] { return m_sim->CountReceived(SimulatedDevice::OpGetConfig) >= 1; }));
    std::array<std::uint32_t, 4> levels{};
    ASSERT_TRUE(Pump(
        [&]
        {
            Page()->Update();
            for (std::size_t c = 0; c < 4; ++c)
                levels[c] = std::max(levels[c], Strip(c).Meters()->ValueL());
            return levels[0] > 0 && levels[2] > 0;
        }));
    EXPECT_EQ(levels[1], 0u);
    EXPECT_EQ(levels[3], 0u);

    // A gain: the knob of channel 2 sends it, the unit's status brings it back.
    Controls(1).OnValueChanged.Raise(0, 5);
    EXPECT_EQ(AnswerNextCommand(), (ByteVector{5, 1, 5, 0}));
    ASSERT_TRUE(Pump([&] { return Controls(1).Pot().Value() == 5; }));

    // An input mode: channel 4 to phantom; its knob takes the microphone range once confirmed.
    Controls(3).Combo().setCurrentIndex(2);
    EXPECT_EQ(AnswerNextCommand(), (ByteVector{6, 3, 3, 0}));
    ASSERT_TRUE(Pump([&] { return Controls(3).PotFormatter()->MaxIndex() == 17; }));

    // All channels at once: the dashboard's switch makes channel 1 the master.
    auto& navigator = Page()->findChild<Channel*>()->ChannelVm().FunctionVm().Navigator();
    navigator.NavigateTo(Vt::Device::ViewModels::ToTarget(Vt::Device::ViewModels::NavigateTo::Dashboard));
    auto* dashboard = m_window->findChild<Devices::TarnCommon::Views::DashboardBox*>();
    ASSERT_NE(dashboard, nullptr);
    QTest::mouseClick(&dashboard->MasterSwitch(), Qt::LeftButton);
    ASSERT_TRUE(dashboard->MasterSwitch().isChecked());
    Controls(0).OnValueChanged.Raise(0, 7);
    EXPECT_EQ(AnswerNextCommand(), (ByteVector{5, 0, 7, 0, 5, 1, 7, 0, 5, 2, 7, 0, 5, 3, 7, 0}));
    // Channel 2 is a line input: the unit's 7 shows as the top of the line range.
    ASSERT_TRUE(Pump([&] { return Controls(0).Pot().Value() == 7 && Controls(3).Pot().Value() == 7; }));
    EXPECT_EQ(Controls(1).Pot().Value(), 6);
    EXPECT_EQ(Controls(2).Pot().Value(), 7);
    std::array<std::uint8_t, 4> gains{};
    Firmware([&](TarnBFirmware& unit) { gains = unit.gains; });
    EXPECT_EQ(gains, (std::array<std::uint8_t, 4>{7, 7, 7, 7}));
}

} // namespace
} // namespace TarnTests
