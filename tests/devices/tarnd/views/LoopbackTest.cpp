// The TarnD end to end, for each firmware kind: the module's controller, its panel and the real
// transport and UDP hub against a simulated TarnD on loopback, whose firmware (TarnDFirmware.h)
// applies the module's commands and lays out its status and reports by hand.
#include "TarnDPanelFixture.h"
#include "devices/tarncommon/views/DashboardBox.h"
#include "devices/tarnd/Controller.h"
#include "devices/tarnd/TarnDFirmware.h"
#include "devices/tarnd/views/operation/ChannelPair.h"
#include "devices/tarnd/views/operation/ChannelPairSettings.h"
#include "devices/tarnd/views/operation/Function.h"
#include "devices/tarnd/views/operation/PairViews.h"
#include "support/FakePresetStore.h"
#include "support/HubFixture.h"
#include "vt/controls/ElidedLabel.h"
#include "vt/controls/InputControl.h"
#include "vt/controls/RadioGroup.h"
#include "vt/controls/meters/DualBarMeter.h"
#include "vt/device/viewmodels/NavigateTo.h"
#include "vt/device/views/DevicePanel.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QRadioButton>
#include <QTest>
#include <QToolButton>
#include <chrono>
#include <functional>
#include <gtest/gtest.h>
#include <set>

namespace TarnDTests
{
namespace
{

using namespace std::chrono_literals;
using Devices::TarnD::Views::Operation::ChannelPair;
using Devices::TarnD::Views::Operation::ChannelPairSettings;
using Devices::TarnD::Views::Operation::Function;
using Devices::TarnD::Views::Operation::PairElements;
using TestSupport::ByteVector;
using TestSupport::SimulatedDevice;

struct Current
{
    using Firmware = TarnDFirmware;
    static constexpr std::uint8_t variant = 1;
    static constexpr bool legacy = false;
};

struct Legacy
{
    using Firmware = TarnDLegacyFirmware;
    static constexpr std::uint8_t variant = 0;
    static constexpr bool legacy = true;
};

// {command, i, value, 0} for i = 0 .. n - 1.
ByteVector Entries(std::uint8_t command, std::uint8_t n, std::uint8_t value)
{
    ByteVector b;
    for (std::uint8_t i = 0; i < n; ++i)
        b.insert(b.end(), {command, i, value, 0});
    return b;
}

template <typename TKind> class TarnDLoopbackTest : public TestSupport::HubFixture
{
protected:
    using Firmware = typename TKind::Firmware;

    TarnDLoopbackTest()
    {
        TestSupport::SimulatedDeviceConfig config;
        config.productId = static_cast<std::uint16_t>(Vt::Products::ProductIds::TarnD);
        config.variantId = TKind::variant;
        config.hostName = "tarnd-5e0a11";
        config.friendlyName = "Stage Rack";
        config.legacyFraming = TKind::legacy;
        config.numDeviceReports = TKind::legacy ? 0 : 2;
        config.statusBlockSize = TKind::legacy ? 60 : 36;
        config.numRxChannels = 16;
        config.numTxChannels = 16;
        config.statusIntervalMs = 40; // as a unit does, whatever the test sends besides
        m_firmware->modes[1] = 2;
        m_firmware->modes[3] = 3;
        if constexpr (TKind::legacy)
            m_firmware->gains[1] = 12;
        else
            m_firmware->gains[1][2] = 12;
        m_firmware->selections = 0x04; // pair 2 plays its AES3 input
        m_firmware->locks = 0x04;
        m_sim = std::make_unique<SimulatedDevice>(config);
        m_sim->SetFirmwareModel(m_firmware);
        StartHub();

        m_descriptor->m_productInfo = TarnDProduct();
        m_descriptor->m_hostName = config.hostName;
        m_descriptor->m_friendlyName = config.friendlyName;
        m_descriptor->m_variantId = TKind::variant;
        m_descriptor->m_dfuVersion = 0x2100;
        m_descriptor->m_unicastEp0 = Vt::Common::Endpoint(m_sim->IpBe(), m_sim->Port());
        m_sim->SetChannelName(true, 0, "Lead");
        m_sim->SetChannelName(false, 1, "Vox 2");
    }

    ~TarnDLoopbackTest() override
    {
        m_window.reset();
        if (m_controller)
            m_controller->Close();
        m_controller.reset();
        m_sim.reset();
    }

    // Opens the panel as the devices page does: Create, the panel view shown, the first poll.
    void Open()
    {
        m_store->storages[m_descriptor->HostName()] = std::make_shared<TestSupport::MemoryStorage>();
        m_store->storages[m_descriptor->HostName()]->SetTail({0, 1, 1, 1, 1}); // with channel names
        auto task = Devices::TarnD::Controller::Create(
            m_descriptor, m_store,
            {std::shared_ptr<Vt::Network::IUdpHub>(m_hub.get(), [](Vt::Network::IUdpHub*) {})});
        ASSERT_TRUE(Pump([&] { return task.IsCompleted(); }));
        m_controller = task.Result();
        m_window.reset(m_controller->ViewFactory().CreateView(m_controller->ViewDescriptor()));
        m_window->resize(2100, 700);
        m_window->show();
        m_controller->OnPoll(0);
        ASSERT_TRUE(m_sim->WaitForController());
        ASSERT_NE(Page(), nullptr);
    }

    Function* Page() const
    {
        return qobject_cast<Function*>(
            static_cast<Vt::Device::Views::DevicePanel&>(*m_window).FunctionPage());
    }
    ChannelPair& Host(std::size_t p) const { return *Page()->Pairs().at(p); }
    std::string ViewOf(std::size_t p) const
    {
        QWidget* view = Host(p).ChannelView();
        return view ? view->metaObject()->className() : "";
    }
    const PairElements* Elements(std::size_t p) const
    {
        QWidget* view = Host(p).ChannelView();
        if (auto* dual = dynamic_cast<Devices::TarnD::Views::Operation::DualPairView*>(view))
            return &dual->Elements();
        if (auto* stereo = dynamic_cast<Devices::TarnD::Views::Operation::StereoPairView*>(view))
            return &stereo->Elements();
        return nullptr;
    }
    Vt::Controls::InputControl* Controls(std::size_t channel) const
    {
        const PairElements* elements = Elements(channel / 2);
        if (!elements || elements->Count() <= (channel & 1))
            return nullptr;
        return elements->At(channel & 1).controls;
    }
    bool GainShown(std::size_t channel, std::int32_t gain) const
    {
        auto* controls = Controls(channel);
        return controls && controls->Pot().Value() == gain;
    }

    // Runs the UI queue and the Qt events until the condition holds (or the time is up).
    bool Pump(const std::function<bool()>& condition, std::chrono::milliseconds timeout = 3000ms)
    {
        const auto deadline = std::chrono::steady_clock::now() + timeout;
        for (;;)
        {
            m_dispatcher->RunAll();
            QCoreApplication::processEvents();
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
            if (condition())
                return true;
            if (std::chrono::steady_clock::now() >= deadline)
                return false;
            m_dispatcher->WaitForPending(1, 10ms);
        }
    }

    // The next command the unit took (its firmware has applied it by then), and a status that
    // reports the result at once.
    ByteVector NextCommand()
    {
        if (!m_sim->WaitForReceived(SimulatedDevice::OpSetControl, m_commands + 1))
            return {};
        const auto packet = m_sim->Received(SimulatedDevice::OpSetControl).at(m_commands++);
        m_sim->SendStatus();
        return packet.payload;
    }
    std::size_t NextDatagramSize() const
    {
        return m_sim->Received(SimulatedDevice::OpSetControl).at(m_commands - 1).datagram.size();
    }

    // A look at, or a change of, the unit's firmware while the device runs.
    void ChangeFirmware(const std::function<void(Firmware&)>& change)
    {
        m_sim->ChangeFirmware([&](TestSupport::IFirmwareModel& model)
                              { change(static_cast<Firmware&>(model)); });
    }

    void OperateEndToEnd();

    std::unique_ptr<SimulatedDevice> m_sim;
    std::shared_ptr<TestSupport::FakeDeviceDescriptor> m_descriptor =
        std::make_shared<TestSupport::FakeDeviceDescriptor>();
    std::shared_ptr<TestSupport::FakePresetManager> m_store =
        std::make_shared<TestSupport::FakePresetManager>();
    std::shared_ptr<Vt::Device::Controllers::IController> m_controller;
    std::unique_ptr<QWidget> m_window;
    std::shared_ptr<Firmware> m_firmware = std::make_shared<Firmware>();
    std::size_t m_commands = 0;
};

template <typename TKind> void TarnDLoopbackTest<TKind>::OperateEndToEnd()
{
    Open();
    m_sim->SendStatus();
    // The unit's modes, gains, selection and names reach the pair views.
    ASSERT_TRUE(Pump(
        [&] { return GainShown(1, 12) && ViewOf(2) == "Devices::TarnD::Views::Operation::DigitalDual"; }));
    EXPECT_EQ(Controls(1)->Combo().currentText(), "Mic");
    EXPECT_EQ(Controls(3)->Combo().currentText(), "Mic +48V");
    EXPECT_EQ(Controls(0)->Combo().currentText(), "Line");
    ASSERT_TRUE(Pump([&] { return Elements(0)->At(0).chNameI->text() == "Lead"; }));
    ASSERT_TRUE(Pump([&] { return Elements(0)->At(1).chNameO->text() == "Vox 2"; }));

    // Meters move from the status: the AES3 pair's left input and its output.
    ChangeFirmware([](Firmware& unit) { unit.levels[4] = 200, unit.levels[20] = 150; });
    m_sim->SendStatus();
    ASSERT_TRUE(Pump(
        [&]
        {
            Page()->Update();
            const auto* meters = Elements(2)->At(0).meters;
            return meters->ValueL() > 0 && meters->ValueLB() > 0;
        }));
    EXPECT_EQ(Elements(2)->At(1).meters->ValueL(), 0u);

    // A gain: channel 1's knob sends it, the unit's answer comes back into the knob.
    Controls(0)->OnValueChanged.Raise(0, 5);
    EXPECT_EQ(NextCommand(), (ByteVector{5, 0, 5, 0}));
    ASSERT_TRUE(Pump([&] { return GainShown(0, 5); }));

    // An input mode: channel 9 to phantom; its knob takes the microphone range once confirmed.
    ASSERT_NE(Controls(8), nullptr);
    Controls(8)->Combo().setCurrentIndex(2);
    EXPECT_EQ(NextCommand(), (ByteVector{6, 8, 3, 0}));
    ASSERT_TRUE(Pump([&] { return Controls(8)->PotFormatter()->MaxIndex() == 17; }));

    // A pairing and an input choice from pair 4's settings.
    QTest::mouseClick(Elements(3)->At(0).but, Qt::LeftButton);
    auto* settings = qobject_cast<ChannelPairSettings*>(Host(3).SettingsView());
    ASSERT_NE(settings, nullptr);
    QCheckBox& stereo = settings->StereoSwitch();
    QTest::mouseClick(&stereo, Qt::LeftButton, Qt::NoModifier, QPoint(8, stereo.height() / 2));
    EXPECT_EQ(NextCommand(), (ByteVector{8, 3, 1, 0}));
    ASSERT_TRUE(Pump([&] { return ViewOf(3) == "Devices::TarnD::Views::Operation::AnalogueStereo"; }));
    QRadioButton* aes3 = settings->InputChoices().Radios().at(2);
    QTest::mouseClick(aes3, Qt::LeftButton, Qt::NoModifier, QPoint(8, aes3->height() / 2));
    EXPECT_EQ(NextCommand(), (ByteVector{7, 3, 2, 0}));
    std::array<std::uint8_t, 8> choices{};
    ChangeFirmware([&](Firmware& unit) { choices = unit.choices; });
    EXPECT_EQ(choices[3], 2);

    // The unit's own changes come back into the views: a pair goes analogue, a mode changes.
    ChangeFirmware(
        [](Firmware& unit)
        {
            unit.selections = 0;
            unit.modes[15] = 2;
            unit.pairings = 0x08 | 0x80;
        });
    if constexpr (!TKind::legacy)
        m_sim->BumpGeneration(TarnDFirmware::cMicInBoard);
    m_sim->SendStatus();
    ASSERT_TRUE(Pump([&] { return ViewOf(2) == "Devices::TarnD::Views::Operation::AnalogueDual"; }));
    ASSERT_TRUE(Pump([&] { return ViewOf(7) == "Devices::TarnD::Views::Operation::AnalogueStereo"; }));

    // All channels at once: the dashboard's switch makes channel 1 the master; one datagram of
    // sixteen entries (80 bytes) carries the gain.
    auto* plateButton =
        TestSupport::HeaderButton(static_cast<Vt::Device::Views::DevicePanel&>(*m_window), "buttonDashboard");
    ASSERT_NE(plateButton, nullptr);
    QTest::mouseClick(plateButton, Qt::LeftButton);
    auto* dashboard = m_window->findChild<Devices::TarnCommon::Views::DashboardBox*>();
    ASSERT_NE(dashboard, nullptr);
    QTest::mouseClick(&dashboard->MasterSwitch(), Qt::LeftButton, Qt::NoModifier,
                      QPoint(8, dashboard->MasterSwitch().height() / 2));
    ASSERT_TRUE(dashboard->MasterSwitch().isChecked());
    Controls(0)->OnValueChanged.Raise(0, 4);
    EXPECT_EQ(NextCommand(), Entries(5, 16, 4));
    EXPECT_EQ(NextDatagramSize(), 80u);
    ASSERT_TRUE(Pump([&] { return GainShown(0, 4) && GainShown(1, 4) && GainShown(5, 4); }));
    std::array<std::uint8_t, 16> modes{};
    ChangeFirmware([&](Firmware& unit) { modes = unit.modes; });
    EXPECT_EQ(modes[0], 1) << "a gain changes no mode";

    // Old firmware sends both name lists in one report: the output names are never asked for.
    std::set<std::uint8_t> asked;
    for (const auto& packet : m_sim->Received(SimulatedDevice::OpGetReport))
        asked.insert(packet.payload.at(0));
    if constexpr (TKind::legacy)
        EXPECT_EQ(asked, (std::set<std::uint8_t>{1, 2}));
    else
        EXPECT_EQ(asked, (std::set<std::uint8_t>{1, 2, 3, 4, 5}));
}

using Kinds = ::testing::Types<Current, Legacy>;
class KindNames
{
public:
    template <typename T> static std::string GetName(int)
    {
        return T::legacy ? "OldFirmware" : "CurrentFirmware";
    }
};
TYPED_TEST_SUITE(TarnDLoopbackTest, Kinds, KindNames);

TYPED_TEST(TarnDLoopbackTest, OperatedEndToEndFromItsPanel)
{
    this->OperateEndToEnd();
}

} // namespace
} // namespace TarnDTests
