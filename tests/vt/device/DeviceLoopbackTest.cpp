// The real device model, transport and UDP hub against the simulated device, over loopback.
#include "support/LoopbackDeviceFixture.h"
#include "vt/device/models/impl/MeterPeaks.h"

#include <atomic>
#include <chrono>
#include <gtest/gtest.h>

namespace
{

using namespace TestSupport;
using namespace std::chrono_literals;
using Vt::Device::Models::ConnectionState;
using Vt::Device::Models::UnitStateArgs;
using Vt::Device::Models::Impl::CommandSender;
using Vt::Device::Models::Impl::Device;
using Vt::Device::Models::Impl::DeviceState;
using Vt::Device::Models::Impl::MeterPeaks;
using Vt::Device::Models::Impl::StatusReceiver;

// The first type after 1 to 3, which ModuleState leaves to the framework's own parsing.
constexpr std::uint8_t cModelReport = 4;

// A small module: one report type of its own and two meters in its status block.
class ModuleReceiver : public StatusReceiver
{
public:
    // 2 and 1 agree with the statusBlockSize and numDeviceReports that the status tests give the
    // simulated device; change them together.
    ModuleReceiver() : StatusReceiver(2, 1) {}
    MeterPeaks peaks{2};
    std::atomic<int> parsed{0};

protected:
    void Parse(std::span<const std::uint8_t> block, bool) override
    {
        // The peaks are stored before the count goes up, so a test that waits for the count finds
        // them in place.
        peaks.Update(block);
        ++parsed;
    }
};

class ModuleState : public DeviceState
{
public:
    using DeviceState::DeviceState;

    std::vector<Bytes> ModelReports() const
    {
        // Returns a copy made under the lock, so the caller can compare it while further reports
        // arrive.
        std::lock_guard lock(m_mutex);
        return m_reports;
    }

    void ParseReport(std::uint8_t type, std::uint8_t generation,
                     std::span<const std::uint8_t> payload) override
    {
        if (type != cModelReport)
            return DeviceState::ParseReport(type, generation, payload);
        // A generation already accepted is skipped, so a repeated report is not stored twice.
        if (!IsChanged(type, generation))
            return;
        {
            // The lock ends with this block, so Confirm does not run while the mutex is held.
            std::lock_guard lock(m_mutex);
            m_reports.emplace_back(payload.begin(), payload.end());
        }
        // Confirmed only once stored. A report that never gets this far stays unaccepted, and a
        // later status asks for it again.
        Confirm(type, generation);
    }

private:
    mutable std::mutex m_mutex;
    std::vector<Bytes> m_reports;
};

class ModuleSender : public CommandSender
{
public:
    // Makes the protected record writer callable: opcode 7, the channel byte and the value with
    // its low byte first.
    void SendGain(std::uint8_t channel, std::uint16_t value) { SendCommand_1_2(7, channel, value); }
};

class DeviceLoopbackTest : public LoopbackDeviceFixture
{
protected:
    void Open(const SimulatedDeviceConfig& config = {}, const std::string& password = "")
    {
        // Must come first: the identity takes its address from the running simulated device, and
        // SharedHub needs the hub.
        StartSimulatedDevice(config);
        auto info = MakeInfo(SimulatedIdentity(), config.numRxChannels, config.numTxChannels);
        auto receiver = std::make_unique<ModuleReceiver>();
        // The plain pointer is taken before the move. Ownership passes through the state to the
        // device, so these pointers are good only while m_device lives.
        m_receiver = receiver.get();
        auto state = std::make_unique<ModuleState>(std::move(receiver), *info);
        m_state = state.get();
        auto sender = std::make_unique<ModuleSender>();
        m_sender = sender.get();
        SetDevice(std::make_shared<Device>(std::move(sender), std::move(state), info, SharedHub()));
        // Set after SetDevice has subscribed to the answers and before Start, so the first poll
        // already uses this password.
        m_device->SetPassword(password);
        m_device->Start();
    }

    std::vector<std::uint8_t> QueriedTypes() const
    {
        std::vector<std::uint8_t> types;
        // In order of arrival. The first payload byte is the report type; at() throws on an empty
        // payload instead of reading past it.
        for (const auto& p : m_sim->Received(SimulatedDevice::OpGetReport))
            types.push_back(p.payload.at(0));
        return types;
    }

    ModuleReceiver* m_receiver = nullptr;
    ModuleState* m_state = nullptr;
    ModuleSender* m_sender = nullptr;
};

TEST_F(DeviceLoopbackTest, StaysAliveGoesDeadWhenSilentAndComesBack)
{
    Open();
    ASSERT_TRUE(PollAndAnswer(0));
    EXPECT_EQ(m_device->ConnectionState(), ConnectionState::Connected);
    EXPECT_EQ(m_device->MulticastEp().ToString(), "239.254.50.123:6111");
    for (std::uint32_t t = 1; t <= 3; ++t)
        ASSERT_TRUE(PollAndAnswer(t * 1000));
    EXPECT_TRUE(m_device->IsAlive());

    m_sim->SetSilent(true);
    const std::size_t heard = m_sim->CountReceived(SimulatedDevice::OpGetConfig);
    for (std::uint32_t t = 4; t <= 7; ++t)
        m_device->OnPoll(t * 1000);
    // Waits until all four polls have reached the device, so the timeout is due to its silence and
    // not to polls that were never sent.
    ASSERT_TRUE(m_sim->WaitForReceived(SimulatedDevice::OpGetConfig, heard + 4));
    EXPECT_FALSE(m_device->IsAlive());
    // Being alive and the access state are separate: silence changes the first and keeps the last
    // known value of the second.
    EXPECT_EQ(m_device->ConnectionState(), ConnectionState::Connected);

    m_sim->SetSilent(false);
    ASSERT_TRUE(PollAndAnswer(8000));
    EXPECT_FALSE(m_device->IsAlive()); // the answer counts at the next poll
    m_device->OnPoll(9000);
    EXPECT_TRUE(m_device->IsAlive());
    // The timeout is logged once, not at every unanswered poll.
    EXPECT_EQ(m_log->Count("Stage Left timed out"), 1u);
    EXPECT_EQ(m_log->Count("Stage Left is alive"), 1u);
}

TEST_F(DeviceLoopbackTest, AccessStatesFromTheDevice)
{
    SimulatedDeviceConfig config;
    config.password = "secret";
    Open(config, "wrong");
    ASSERT_TRUE(PollAndAnswer(0));
    EXPECT_EQ(m_device->ConnectionState(), ConnectionState::BadPassword);
    // No restart is needed: the new password goes out with the next poll.
    m_device->SetPassword("secret");
    ASSERT_TRUE(PollAndAnswer(1000));
    EXPECT_EQ(m_device->ConnectionState(), ConnectionState::Connected);
    m_sim->SetLockedByOther(true);
    ASSERT_TRUE(PollAndAnswer(2000));
    EXPECT_EQ(m_device->ConnectionState(), ConnectionState::Locked);
}

TEST_F(DeviceLoopbackTest, PasswordChangeReachesTheDevice)
{
    SimulatedDeviceConfig config;
    config.password = "old";
    Open(config, "old");
    ASSERT_TRUE(PollAndAnswer(0));
    // Taken before sending, because the answer awaited below comes without any OnPoll from the
    // test.
    const int before = m_configAnswers.load();
    m_device->SendNewPassword("new");
    ASSERT_TRUE(PumpUntil([&] { return m_configAnswers.load() > before; }));
    EXPECT_EQ(m_sim->PasswordValue(), TestSupport::PasswordValueOf("new"));
    EXPECT_EQ(m_device->ConnectionState(), ConnectionState::Connected);
    const auto changes = m_sim->Received(SimulatedDevice::OpSetPassword);
    // The change is sent twice, first under the old password and then under the new one; the magic
    // is XORed with the value of the password in use.
    ASSERT_EQ(changes.size(), 2u);
    EXPECT_EQ(changes[0].magic, SimulatedDevice::cMagic ^ TestSupport::PasswordValueOf("old"));
    EXPECT_EQ(changes[1].magic, SimulatedDevice::cMagic ^ TestSupport::PasswordValueOf("new"));
    EXPECT_EQ(changes[0].flags & 1, 1);
    // Bit 0 was set in the change itself and must be clear again in the latest poll.
    const auto lastPoll = m_sim->Received(SimulatedDevice::OpGetConfig).back();
    EXPECT_EQ(lastPoll.flags & 1, 0);
}

TEST_F(DeviceLoopbackTest, ChangedGenerationLeadsToExactlyThatReportAndTheState)
{
    SimulatedDeviceConfig config;
    // With one report of the device's own there are four types in all, so two statuses are enough
    // to ask for each.
    config.numDeviceReports = 1;
    config.statusBlockSize = 2;
    Open(config);
    std::vector<UnitStateArgs> unitEvents;
    std::mutex unitMutex;
    // Subscribed before the first poll. The handler takes the mutex because the test reads and
    // clears the list as well.
    auto sub = m_state->UnitState().OnStateChanged().Subscribe(
        [&](const UnitStateArgs& e)
        {
            std::lock_guard lock(unitMutex);
            unitEvents.push_back(e);
        });
    ASSERT_TRUE(PollAndAnswer(0));

    // Opening: every report in turn, two per status, each accepted once read.
    const auto& rx = m_state->StatusReceiver();
    m_sim->SendStatus();
    // The generation becomes 1 only when the report has been read and confirmed, so this waits for
    // the whole round trip.
    ASSERT_TRUE(PumpUntil([&] { return rx.GetReportGeneration(1) == 1 && rx.GetReportGeneration(2) == 1; }));
    m_sim->SendStatus();
    ASSERT_TRUE(PumpUntil([&] { return rx.GetReportGeneration(3) == 1 && rx.GetReportGeneration(4) == 1; }));
    EXPECT_EQ(QueriedTypes(), (std::vector<std::uint8_t>{1, 2, 3, 4}));
    EXPECT_EQ(m_state->UnitState().SampleRate(), 48000);
    // Channel indexes start at 0 while the default names start at 1.
    EXPECT_EQ(m_state->DanteChannelNamesState().GetInputName(1), "In 2");
    ASSERT_TRUE(PumpUntil([&] { return m_state->DanteChannelNamesState().GetOutputName(0) == "Out 1"; }));

    // Nothing changed: nothing asked.
    m_sim->SendStatus();
    // The third status must have been parsed first, or an unchanged query list would prove
    // nothing.
    ASSERT_TRUE(PumpUntil([&] { return m_receiver->parsed.load() >= 3; }));
    ASSERT_TRUE(PollAndAnswer(1000)); // anything the status led to has happened by its answer
    EXPECT_EQ(QueriedTypes().size(), 4u);

    // The device moves to 96 kHz: exactly the unit report is asked for and read back.
    auto unit = m_sim->UnitSettings();
    unit.sampleRate = 96000;
    unit.srateChoice = 4;
    m_sim->SetUnitSettings(unit);
    {
        // Drops the events of the opening. The lock is released before the wait below, whose
        // condition takes the same mutex; std::mutex cannot be locked twice by one thread.
        std::lock_guard lock(unitMutex);
        unitEvents.clear();
    }
    m_sim->SendStatus();
    ASSERT_TRUE(PumpUntil(
        [&]
        {
            std::lock_guard lock(unitMutex);
            return unitEvents.size() >= 2;
        }));
    EXPECT_EQ(m_state->UnitState().SampleRate(), 96000);
    EXPECT_EQ(QueriedTypes(), (std::vector<std::uint8_t>{1, 2, 3, 4, 1}));
    std::lock_guard lock(unitMutex);
    // Two fields changed, so there are exactly two events, in this order; unchanged fields raise
    // none.
    EXPECT_EQ(unitEvents, (std::vector<UnitStateArgs>{{UnitStateArgs::Opcode::SampleRate, 0, 96000},
                                                      {UnitStateArgs::Opcode::SrateChoice, 0, 4}}));
}

TEST_F(DeviceLoopbackTest, MetersArriveWithTheStatus)
{
    SimulatedDeviceConfig config;
    config.statusBlockSize = 2;
    config.numDeviceReports = 1;
    Open(config);
    ASSERT_TRUE(PollAndAnswer(0));
    m_sim->SetStatusBlock({0, 55}); // levels 255 and 200
    m_sim->SendStatus();
    ASSERT_TRUE(PumpUntil([&] { return m_receiver->parsed.load() >= 1; }));
    Bytes peaks(2);
    m_receiver->peaks.GetMeterPeaks(peaks);
    // A meter byte counts down from 255: 0 reads as 255, and 55 as 255 - 55 = 200.
    EXPECT_EQ(peaks, (Bytes{255, 200}));
}

TEST_F(DeviceLoopbackTest, SixteenKiBReportReassembledAndALostPartAskedForAgain)
{
    SimulatedDeviceConfig config;
    config.numDeviceReports = 1;
    config.statusBlockSize = 2;
    Open(config);
    ASSERT_TRUE(PollAndAnswer(0));
    // Types 1 to 3 are accepted by hand, so only the large report is left for the status to ask
    // about.
    for (std::uint8_t t = 1; t <= 3; ++t)
        m_state->StatusReceiver().ConfirmReportReceived(t, m_sim->Generation(t));

    // With its 4-byte block header this is exactly 16384 bytes, the largest block.
    Bytes big(16380);
    for (std::size_t i = 0; i < big.size(); ++i)
        big[i] = static_cast<std::uint8_t>(i * 31 + 7);
    m_sim->SetReport(cModelReport, big); // a block of 16384 bytes: 12 parts

    // The first answer loses part 5 and sends part 2 twice.
    std::atomic<int> reportsSent{0};
    m_sim->SetOutgoingRule(
        [&](const SimulatedDevice::Outgoing& out)
        {
            if (out.opcode != SimulatedDevice::OpReport || !out.isMultiPacket)
                return SimulatedDevice::Action::Send;
            // Counts from 1 while parts count from 0, so values up to 12 cover the first answer
            // and the resend passes untouched.
            const int n = ++reportsSent;
            if (n <= 12 && out.part == 5)
                return SimulatedDevice::Action::Drop;
            if (n <= 12 && out.part == 2)
                return SimulatedDevice::Action::Duplicate;
            return SimulatedDevice::Action::Send;
        });
    m_sim->SendStatus();
    // All twelve parts must have gone through the rule before the poll, or its answer would not
    // come behind them.
    ASSERT_TRUE(PumpUntil([&] { return reportsSent.load() >= 12; }));
    ASSERT_TRUE(PollAndAnswer(1000)); // every part sent before it has been handled
    EXPECT_TRUE(m_state->ModelReports().empty());

    // Not accepted, so the next status asks again; the resend completes.
    m_sim->SendStatus();
    ASSERT_TRUE(PumpUntil([&] { return !m_state->ModelReports().empty(); }));
    // Both queries are for type 4: the loss of one part makes the whole report be asked for again.
    EXPECT_EQ(QueriedTypes(), (std::vector<std::uint8_t>{4, 4}));
    ASSERT_EQ(m_state->ModelReports().size(), 1u);
    EXPECT_EQ(m_state->ModelReports()[0], big);
}

TEST_F(DeviceLoopbackTest, DuplicatesFromTheSecondNetworkAreDropped)
{
    SimulatedDeviceConfig config;
    config.numDeviceReports = 1;
    config.statusBlockSize = 2;
    Open(config);
    ASSERT_TRUE(PollAndAnswer(0));
    // The simulated device now sends everything twice, as if a second network delivered a copy.
    m_sim->SetOutgoingRule([](const SimulatedDevice::Outgoing&)
                           { return SimulatedDevice::Action::Duplicate; });
    const std::size_t asked = QueriedTypes().size();
    m_sim->SendStatus();
    m_sim->SendStatus();
    // Both statuses ask for the reports still missing; the UI thread may take them as one.
    ASSERT_TRUE(PumpUntil([&] { return m_receiver->parsed.load() >= 2 && QueriedTypes().size() > asked; }));
    // The answer to a later poll comes after every copy sent before it.
    m_sim->SetOutgoingRule(nullptr);
    const int answersBefore = m_configAnswers.load();
    ASSERT_TRUE(PollAndAnswer(1000));
    EXPECT_EQ(m_configAnswers.load(), answersBefore + 1);
    // Two statuses went out as four datagrams, and each was parsed once.
    EXPECT_EQ(m_receiver->parsed.load(), 2);
}

TEST_F(DeviceLoopbackTest, CommandsArriveAsTheirExactBytes)
{
    SimulatedDeviceConfig config;
    config.password = "pw";
    Open(config, "pw");
    ASSERT_TRUE(PollAndAnswer(0));
    m_sender->SendGain(2, 0x1234);
    m_device->CommandSender().SendSrateChoice(Vt::Device::Types::Srate::Sr96000);
    // Sending does not wait for arrival, so both commands must be in before they are examined.
    ASSERT_TRUE(m_sim->WaitForReceived(SimulatedDevice::OpSetControl, 2));
    const auto commands = m_sim->Received(SimulatedDevice::OpSetControl);
    // A 16-byte header and one 4-byte record.
    EXPECT_EQ(commands[0].datagram.size(), 20u);
    EXPECT_EQ(commands[0].sizeField, 20);
    EXPECT_EQ(commands[0].magic, SimulatedDevice::cMagic ^ TestSupport::PasswordValueOf("pw"));
    EXPECT_EQ(commands[0].payload, (Bytes{7, 2, 0x34, 0x12}));
    EXPECT_EQ(commands[1].payload, (Bytes{1, 4, 0, 0}));
    EXPECT_EQ(m_sim->UnitSettings().sampleRate, 96000u); // applied by the device
}

} // namespace
