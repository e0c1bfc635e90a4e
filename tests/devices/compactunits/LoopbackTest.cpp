// Each compact unit end to end over loopback: the module's device model and operation page on
// the real transport and UDP hub, against a simulated unit running that model's test firmware.
// The unit's reports reach the page; the page's gestures reach the unit's firmware, whose next
// reports agree; the unit's own changes and LEDs show on the page.
#include "CompactFirmware.h"
#include "devices/brennic/models/impl/Device.h"
#include "devices/brennic/viewmodels/operation/impl/FunctionVm.h"
#include "devices/compactunits/models/impl/DeviceSettings.h"
#include "devices/compactunits/viewmodels/impl/DisplayOptionsVm.h"
#include "devices/ostrel/models/impl/Device.h"
#include "devices/ostrel/viewmodels/operation/impl/FunctionVm.h"
#include "devices/vennic/models/impl/Device.h"
#include "devices/vennic/viewmodels/operation/impl/FunctionVm.h"
#include "support/LoopbackDeviceFixture.h"
#include "support/MemoryStorage.h"
#include "support/PlainProtector.h"
#include "support/RecordingNavigator.h"

#include <gtest/gtest.h>

namespace
{

using namespace CompactTests;
using TestSupport::SimulatedDevice;
namespace CompactUnits = Devices::CompactUnits;

// Holds one simulated unit, the device model talking to it and the page over that model. A test
// fills a firmware object, passes it to Open, calls Sync to bring the unit's reports over, and
// then works from either end: gestures on the page checked with NextCommand, or changes on the
// unit made with OnUnit.
class CompactLoopbackTest : public TestSupport::LoopbackDeviceFixture
{
protected:
    // The page goes first, while the device, options and navigator it was built on still exist.
    ~CompactLoopbackTest() override { m_page.reset(); }

    // The simulated unit with its firmware, the module's device model for it (started and
    // polled) and its operation page, shown.
    template <typename TDevice, typename TPage>
    TPage& Open(std::uint16_t productId, std::uint32_t numModelReports,
                std::shared_ptr<UnitFirmware> firmware)
    {
        TestSupport::SimulatedDeviceConfig config;
        config.productId = productId;
        config.numDeviceReports = numModelReports;
        config.statusBlockSize = 24;
        config.numRxChannels = 8;
        config.numTxChannels = 8;
        // Four framework reports come before the model's own: two model reports give 6, so the
        // types run from 0 to 5, and Brennic's three give 7, which takes in type 6.
        m_numReports = 4 + numModelReports;
        m_firmware = std::move(firmware);
        StartSimulatedDevice(config);
        m_sim->SetFirmwareModel(m_firmware);
        SetDevice(std::make_shared<TDevice>(SimulatedIdentity(), SharedHub()));
        m_device->Start();
        // EXPECT and not ASSERT, because ASSERT needs a function returning void and this one
        // returns the page.
        EXPECT_TRUE(PollAndAnswer());
        auto page = std::make_shared<TPage>(
            std::static_pointer_cast<CompactUnits::Models::Impl::Device>(m_device), m_navigator, m_options);
        page->OnViewLoaded();
        // The shared_ptr<void> still destroys the page as its real type, so one member serves all
        // three models. The returned reference is good for as long as m_page holds the page.
        m_page = page;
        return *page;
    }

    // Status packets until the device holds the unit's generation of every report.
    bool Sync()
    {
        // Each round sends one status and waits for two more reports to catch up: five stale
        // reports go to 3, 1 and 0 in three rounds. A wait that runs out is not an error in
        // itself; the next round sends another status, and only reports still stale after the loop
        // make the result false. Type 0 is not compared.
        auto& rx = m_device->DeviceState().StatusReceiver();
        const auto stale = [&]
        {
            int n = 0;
            for (std::uint8_t type = 1; type < m_numReports; ++type)
                n += rx.GetReportGeneration(type) != m_sim->Generation(type) ? 1 : 0;
            return n;
        };
        for (int i = 0; i < 5 && stale() > 0; ++i)
        {
            const int expected = std::max(0, stale() - 2);
            m_sim->SendStatus();
            PumpUntil([&] { return stale() <= expected; });
        }
        return stale() == 0;
    }

    // The unit's firmware changed by the test, with the generation of the report concerned.
    template <typename TFirmware>
    void OnUnit(std::uint8_t report, const std::function<void(TFirmware&)>& change)
    {
        // The cast is unchecked, so TFirmware must be the type given to Open, or a base of it. The
        // bytes change before the generation is raised, so the new number never stands for the old
        // contents. Pass 0 for state that travels in the status itself, such as LEDs, where no
        // report has to be fetched again.
        m_sim->ChangeFirmware([&](TestSupport::IFirmwareModel& model)
                              { change(static_cast<TFirmware&>(model)); });
        if (report != 0)
            m_sim->BumpGeneration(report);
    }
    ByteVector UnitUi()
    {
        ByteVector ui;
        // Copied inside ChangeFirmware, the same way in that OnUnit uses for writing, and not read
        // directly through m_firmware.
        m_sim->ChangeFirmware([&](TestSupport::IFirmwareModel& model)
                              { ui = static_cast<UnitFirmware&>(model).ui; });
        return ui;
    }
    ByteVector UnitMic()
    {
        ByteVector mic;
        m_sim->ChangeFirmware([&](TestSupport::IFirmwareModel& model)
                              { mic = static_cast<UnitFirmware&>(model).mic; });
        return mic;
    }
    // The next command the unit took.
    ByteVector NextCommand()
    {
        // Waits on the running total: the first call needs one command and takes index 0, the
        // second needs two and takes index 1. A command a test leaves unread is therefore returned
        // by the next call. On a timeout the result is empty and the count stays put, so the
        // caller's comparison fails.
        if (!m_sim->WaitForReceived(SimulatedDevice::OpSetControl, m_commands + 1))
            return {};
        return m_sim->Received(SimulatedDevice::OpSetControl).at(m_commands++).payload;
    }

    TestSupport::RecordingNavigator m_navigator;
    CompactUnits::ViewModels::Impl::DisplayOptionsVm m_options{
        std::make_shared<CompactUnits::Models::Impl::DeviceSettings>(
            std::make_shared<TestSupport::MemoryStorage>(), true,
            std::make_shared<TestSupport::PlainProtector>())};
    std::shared_ptr<UnitFirmware> m_firmware;
    std::shared_ptr<void> m_page;
    // Replaced in Open once the model is known.
    std::uint8_t m_numReports = 6;
    std::size_t m_commands = 0;
};

TEST_F(CompactLoopbackTest, Vennic)
{
    auto firmware = std::make_shared<VennicFirmware>();
    // Byte 12, which is read back as UnitUi()[12] after the page has changed it.
    firmware->ui[4 + 2 * 4] = 90; // Master volume
    firmware->ui[0] = 0x02;       // PGM latching
    firmware->mic = {30, 0x02, 0, 0};
    auto& page =
        Open<Devices::Vennic::Models::Impl::Device, Devices::Vennic::ViewModels::Operation::Impl::FunctionVm>(
            30, 2, firmware);
    ASSERT_TRUE(Sync());
    ASSERT_TRUE(PumpUntil([&] { return page.GetRxChannel(4).Volume() == 90; }));
    EXPECT_EQ(page.TxChannels()[0]->ButtonModeIndex(), Vt::Device::Types::ButtonModeEx::Latching);
    EXPECT_EQ(page.MicInputVm().GainIndex(), 30);
    EXPECT_TRUE(page.MicInputVm().Phantom());

    // The page's gestures reach the unit, and its next reports agree.
    page.GetRxChannel(4).OnVolumeChanged(0, 100);
    // The value comes before the pot here, while the mute below puts the button first and the
    // value second.
    EXPECT_EQ(NextCommand(), (ByteVector{8, 100, 4, 0}));
    page.TxChannels()[2]->SetMutesPgm(true);
    EXPECT_EQ(NextCommand(), (ByteVector{12, 2, 1, 0}));
    page.MicInputVm().SetGainLock(true);
    EXPECT_EQ(NextCommand(), (ByteVector{14, 1, 0, 0}));
    ASSERT_TRUE(Sync());
    // Sync stops as soon as the generations agree, when events for the page may still be queued;
    // running the queue delivers them before the page is checked.
    m_dispatcher->RunAll();
    EXPECT_EQ(UnitUi()[12], 100);
    // One bit per button: button 2 sets 1 << 2 = 0x04.
    EXPECT_EQ(UnitUi()[20], 0x04);
    // Phantom was 0x02 from the start and the gain lock adds 0x04, so the command must leave the
    // other flag alone.
    EXPECT_EQ(UnitMic()[1], 0x06);
    EXPECT_EQ(page.GetRxChannel(4).Volume(), 100);
    EXPECT_TRUE(page.TxChannels()[2]->MutesPgm());

    // The unit's own change and its LEDs show on the page.
    OnUnit<VennicFirmware>(4,
                           [](VennicFirmware& unit) { unit.ui[5 + 2 * 6] = static_cast<std::uint8_t>(-4); });
    ASSERT_TRUE(Sync());
    ASSERT_TRUE(PumpUntil([&] { return page.GetRxChannel(6).Pan() == -4; }));
    page.TxChannels()[1]->OnButtonPress(0, true);
    EXPECT_EQ(NextCommand(), (ByteVector{10, 1, 1, 0}));
    // LEDs come in the status block and not in a report, so one status packet is enough and no
    // Sync is needed.
    m_sim->SendStatus();
    ASSERT_TRUE(PumpUntil([&] { return page.TxChannels()[1]->IsLedLit(); }));
}

TEST_F(CompactLoopbackTest, Ostrel)
{
    auto firmware = std::make_shared<OstrelFirmware>();
    // The modes take four bits per button, so 0x21 is mode 1 on the first and mode 2, latching, on
    // the second. Link bit 1 is the second strip's solo mode, and 0x10 limits the sidetone pot.
    // The three volumes belong to the two receive strips and the sidetone, whose pan is the last
    // byte.
    firmware->ui = {0x21, 0x02, 0x10, 40, 50, 60, 0, static_cast<std::uint8_t>(-2)};
    auto& page =
        Open<Devices::Ostrel::Models::Impl::Device, Devices::Ostrel::ViewModels::Operation::Impl::FunctionVm>(
            29, 2, firmware);
    ASSERT_TRUE(Sync());
    ASSERT_TRUE(PumpUntil([&] { return page.SidetoneVm().Volume() == 60; }));
    EXPECT_EQ(page.SidetoneVm().Pan(), -2);
    EXPECT_TRUE(page.SidetoneVm().IsPotLimited());
    EXPECT_TRUE(page.TxChannelVms()[1]->IsSoloMode());
    EXPECT_EQ(page.RxChannelVms()[1]->Volume(), 50);
    EXPECT_EQ(page.TxChannelVms()[1]->ButtonModeIndex(), Vt::Device::Types::ButtonModeEx::Latching);

    page.SidetoneVm().OnPanChanged(0, 3);
    EXPECT_EQ(NextCommand(), (ByteVector{9, 3, 3, 0}));
    page.TxChannelVms()[0]->SetIsSoloMode(true);
    EXPECT_EQ(NextCommand(), (ByteVector{12, 0, 1, 0}));
    page.MicInputVm().OnGainChanged(0, 44);
    EXPECT_EQ(NextCommand(), (ByteVector{5, 44, 0, 0}));
    ASSERT_TRUE(Sync());
    m_dispatcher->RunAll();
    // Only the links, 0x02 with bit 0 added, and the pan differ from the starting bytes; the
    // gestures must not disturb the rest.
    EXPECT_EQ(UnitUi(), (ByteVector{0x21, 0x03, 0x10, 40, 50, 60, 0, 3}));
    EXPECT_EQ(UnitMic()[0], 44);
    EXPECT_EQ(page.SidetoneVm().Pan(), 3);

    page.TxChannelVms()[0]->OnButtonPress(0, true);
    EXPECT_EQ(NextCommand(), (ByteVector{10, 1, 0, 0}));
    m_sim->SendStatus();
    ASSERT_TRUE(PumpUntil([&] { return page.TxChannelVms()[0]->IsLedLit(); }));
    EXPECT_FALSE(page.TxChannelVms()[1]->IsLedLit());
}

TEST_F(CompactLoopbackTest, Brennic)
{
    auto firmware = std::make_shared<BrennicFirmware>();
    firmware->ui[4 + 2 * 6] = 70; // chime volume
    firmware->ui[20] = 5;         // dim amount
    firmware->temperature = 3;
    // Three model reports, one more than the other units have, so Sync also waits for type 6.
    auto& page = Open<Devices::Brennic::Models::Impl::Device,
                      Devices::Brennic::ViewModels::Operation::Impl::FunctionVm>(31, 3, firmware);
    ASSERT_TRUE(Sync()) << "with the Alerts report";
    ASSERT_TRUE(PumpUntil([&] { return page.HpMasterVm().ChimeVolume() == 70; }));
    EXPECT_EQ(m_device->DeviceState().StatusReceiver().GetReportGeneration(6), m_sim->Generation(6));

    page.HpMasterVm().OnChimePanChanged(0, 4);
    EXPECT_EQ(NextCommand(), (ByteVector{13, 4, 6, 0}));
    page.ChannelVms()[3]->SetButtonMode(Vt::Device::Types::ButtonModeEx::AlwaysOff);
    EXPECT_EQ(NextCommand(), (ByteVector{15, 3, 5, 0}));
    ASSERT_TRUE(Sync());
    m_dispatcher->RunAll();
    EXPECT_EQ(UnitUi()[17], 4);
    // Four bits per channel in a little-endian word: mode 5 on channel 3 is 5 << 12 = 0x5000,
    // whose high byte is ui[1].
    EXPECT_EQ(UnitUi()[1], 0x50);
    EXPECT_EQ(page.HpMasterVm().ChimePan(), 4);

    // The unit lights channel 3's call and presence LEDs.
    OnUnit<BrennicFirmware>(0, [](BrennicFirmware& unit) { unit.leds = 0x0440; });
    m_sim->SendStatus();
    ASSERT_TRUE(PumpUntil([&] { return page.ChannelVms()[2]->IsCallLedLit(); }));
    EXPECT_TRUE(page.ChannelVms()[2]->IsPresenceLedLit());
    EXPECT_FALSE(page.ChannelVms()[2]->IsButtonLedLit());
}

} // namespace
