// The TarnD's commands as datagrams on the wire, with the master channel's broadcast, and what
// each device model declares.
#include "TarnDTestSupport.h"
#include "devices/tarnd/models/ProtocolDefs.h"
#include "devices/tarnd/models/impl/Device.h"
#include "devices/tarnd/models/impl/legacy/Device.h"
#include "vt/device/models/protocol/SettingsParts.h"

#include <functional>
#include <gtest/gtest.h>

namespace
{

using namespace TestSupport;
using namespace TarnDTests;
using Devices::TarnD::Models::ICommandSender;
namespace Impl = Devices::TarnD::Models::Impl;

// {command, i, value, 0} for i = 0 .. n - 1.
Bytes Entries(std::uint8_t command, std::uint8_t n, std::uint8_t value)
{
    // Four bytes for each entry, so 16 channels give 64 bytes and 8 pairs give 32.
    Bytes b;
    for (std::uint8_t i = 0; i < n; ++i)
        b.insert(b.end(), {command, i, value, 0});
    return b;
}

// One row of the table below: the master to set, the single call to make and the bytes expected
// after the header.
struct CommandCase
{
    const char* what;
    // -1 stands for no master; 0 makes channel 0, and with it pair 0, the one whose commands are
    // broadcast.
    std::int32_t master;
    std::function<void(ICommandSender&)> send;
    Bytes payload; // of the one SetControl datagram sent
};

TEST(TarnDCommandTest, EachCommandGoesOutInOneDatagram)
{
    // Channel commands to the master become 16 entries and pair commands to its pair become 8.
    // Channel 1 belongs to the master's pair but is not the master, so its gain stays a single
    // entry. In the row for channel -1 the channel equals the "no master" value; it must still
    // give one entry, with -1 cut to the byte 255, and not a broadcast.
    const std::vector<CommandCase> cases{
        {"gain, no master", -1, [](ICommandSender& s) { s.SendInputGainIndex(0, 9); }, {5, 0, 9, 0}},
        {"mode, no master", -1, [](ICommandSender& s) { s.SendAnalogueInputMode(15, 3); }, {6, 15, 3, 0}},
        {"choice, no master", -1, [](ICommandSender& s) { s.SendInputChoice(7, 2); }, {7, 7, 2, 0}},
        {"pairing of pair 0, no master",
         -1,
         [](ICommandSender& s) { s.SendChannelPairing(0, 1); },
         {8, 0, 1, 0}},
        {"channel -1, no master", -1, [](ICommandSender& s) { s.SendInputGainIndex(-1, 3); }, {5, 255, 3, 0}},
        {"gain of the master", 0, [](ICommandSender& s) { s.SendInputGainIndex(0, 12); }, Entries(5, 16, 12)},
        {"mode of the master", 0, [](ICommandSender& s) { s.SendAnalogueInputMode(0, 2); },
         Entries(6, 16, 2)},
        {"gain of channel 1", 0, [](ICommandSender& s) { s.SendInputGainIndex(1, 4); }, {5, 1, 4, 0}},
        {"pairing of the master's pair", 0, [](ICommandSender& s) { s.SendChannelPairing(0, 1); },
         Entries(8, 8, 1)},
        {"choice of the master's pair", 0, [](ICommandSender& s) { s.SendInputChoice(0, 2); },
         Entries(7, 8, 2)},
        {"choice of pair 1", 0, [](ICommandSender& s) { s.SendInputChoice(1, 1); }, {7, 1, 1, 0}},
        {"restore defaults",
         -1,
         [](ICommandSender& s)
         {
             namespace Protocol = Vt::Device::Models::Protocol;
             // The parts are bits joined into one mask, sent after the command word as four bytes,
             // lowest first: these three make 7, hence 7, 0, 0, 0.
             s.SendRestoreDefaults(Protocol::SettingsParts::Device | Protocol::SettingsParts::ChannelNames |
                                   Devices::TarnD::Models::SettingsPart::Channels);
         },
         {0x80, 0, 0, 0, 7, 0, 0, 0}},
    };
    for (const auto& c : cases)
    {
        // A new hub and device for each row, so that the datagram count starts at zero and a
        // master set by one row can't turn the next row's command into a broadcast.
        auto hub = std::make_shared<FakeHub>();
        Impl::Device device(MakeIdentity(cEp0, Vt::Common::Endpoint()), hub);
        auto& sender = device.CommandSender();
        EXPECT_EQ(sender.MasterChannel(), -1);
        sender.SetMasterChannel(c.master);
        c.send(sender);
        // Must stop here on failure, since the next line reads the first datagram. It leaves the
        // whole test, so later rows are not run.
        ASSERT_EQ(hub->sent.size(), 1u) << c.what;
        const Bytes& datagram = hub->sent[0].bytes;
        EXPECT_EQ(datagram[10], WSetControl) << c.what;
        // The length field at byte 8 counts the header too. A single entry gives 16 + 4 = 20, a
        // broadcast to all channels 16 + 64 = 80.
        EXPECT_EQ(Le16(datagram, 8), datagram.size()) << c.what;
        EXPECT_EQ(datagram.size(), 16 + c.payload.size()) << c.what;
        EXPECT_EQ(Payload(datagram), c.payload) << c.what;
    }
}

TEST(TarnDCommandTest, BroadcastsAre80And48BytesAndTheLegacyModelSendsTheSame)
{
    auto hub = std::make_shared<FakeHub>();
    Impl::Legacy::Device legacy(MakeIdentity(cEp0, Vt::Common::Endpoint()), hub);
    legacy.CommandSender().SetMasterChannel(0);
    legacy.CommandSender().SendInputGainIndex(0, 7);
    legacy.CommandSender().SendChannelPairing(0, 0);
    // The master is taken away between two pairing commands for the same pair, which shows that it
    // is looked up at each send: the first goes to eight pairs, the second to one.
    legacy.CommandSender().SetMasterChannel(-1);
    legacy.CommandSender().SendChannelPairing(0, 1); // no master: pair 0 alone
    ASSERT_EQ(hub->sent.size(), 3u);
    // A 16-byte header and 16 entries of 4 bytes; the pairing below has 8 entries, so 16 + 32 =
    // 48.
    EXPECT_EQ(hub->sent[0].bytes.size(), 80u);
    EXPECT_EQ(hub->sent[1].bytes.size(), 48u);
    // The old framing carries the same command entries.
    const auto tail = [](const Bytes& d, std::size_t n)
    { return Bytes(d.end() - static_cast<long>(n), d.end()); };
    // Entries are compared from the end of the datagram, so the check doesn't depend on how the
    // old framing lays out its header.
    EXPECT_EQ(tail(hub->sent[0].bytes, 64), Entries(5, 16, 7));
    EXPECT_EQ(tail(hub->sent[1].bytes, 32), Entries(8, 8, 0));
    EXPECT_EQ(tail(hub->sent[2].bytes, 4), (Bytes{8, 0, 1, 0}));
}

TEST(TarnDDeviceTest, BothModelsDeclareTheSameChannelsAndFilters)
{
    using Vt::Device::Types::AdcFilter;
    using Vt::Device::Types::DacFilter;
    Impl::Device current(MakeIdentity(cEp0, Vt::Common::Endpoint()), std::make_shared<FakeHub>());
    Impl::Legacy::Device legacy(MakeIdentity(cEp0, Vt::Common::Endpoint()), std::make_shared<FakeHub>());
    // Pointers into the two devices above, which outlive the loop. What the models share is
    // checked here, and the legacy flags that set them apart come after it.
    for (const auto* info : {&current.DeviceInfo(), &legacy.DeviceInfo()})
    {
        EXPECT_EQ(info->NumDanteRxChannels(), 16u);
        EXPECT_EQ(info->NumDanteTxChannels(), 16u);
        EXPECT_EQ(info->AdcFilters(), (std::vector<AdcFilter>{AdcFilter::Normal, AdcFilter::Short,
                                                              AdcFilter::Slow, AdcFilter::SlowShort}));
        EXPECT_EQ(info->DacFilters(),
                  (std::vector<DacFilter>{DacFilter::Normal, DacFilter::Short, DacFilter::Slow,
                                          DacFilter::SlowShort, DacFilter::SuperSlow}));
        EXPECT_TRUE(info->SrateChoices().empty());
        EXPECT_TRUE(info->ClockSourceChoices().empty());
    }
    EXPECT_FALSE(current.DeviceInfo().IsLegacyPresets());
    EXPECT_FALSE(current.DeviceInfo().TransportParams().IsLegacy());
    EXPECT_TRUE(legacy.DeviceInfo().IsLegacyPresets());
    EXPECT_TRUE(legacy.DeviceInfo().TransportParams().IsLegacy());
    // Sixteen inputs and sixteen outputs. The size is fixed from the start, as no status has been
    // parsed yet.
    EXPECT_EQ(current.DeviceState().CaptureMeters().size(), 32u);
    EXPECT_EQ(legacy.DeviceState().CaptureMeters().size(), 32u);
    // Building a device doesn't start it; everything above is readable without Start().
    EXPECT_FALSE(current.IsRunning());
}

} // namespace
