// The device detector against simulated devices and hand-built answers on loopback.
#include "DiscoveryTestSupport.h"

#include "support/Loopback.h"
#include "support/SimulatedDevice.h"
#include "support/TestNamespace.h"
#include "vt/discovery/impl/DeviceDetector.h"
#include "vt/lib/Utils.h"

#include <cstring>
#include <optional>

namespace DiscoveryTests
{
namespace
{

using TestSupport::SimulatedDevice;
using TestSupport::SimulatedDeviceConfig;
using Vt::Discovery::Impl::DeviceDetector;

using Bytes = std::vector<std::uint8_t>;

// Writes the low size bytes of value at offset, lowest byte first, whatever the byte order of the
// host. For example 0x1203 with size 2 at offset 16 gives b[16] = 0x03 and b[17] = 0x12. Nothing
// is grown here, so the buffer must already reach offset + size, and size may be at most 8, the
// width of value.
void Put(Bytes& b, std::size_t offset, std::uint64_t value, std::size_t size)
{
    for (std::size_t i = 0; i < size; ++i)
    {
        b[offset + i] = static_cast<std::uint8_t>(value >> (8 * i));
    }
}

// The defaults describe a full answer that the detector accepts, and a test overrides just the
// fields it is about. Designated initialisers need this to stay an aggregate and need the fields
// named in the order they are declared here.
struct Answer
{
    // The number of bytes really sent, kept apart from the size written in the header so that the
    // two can disagree. 144 is the 16 byte header plus a body of 128.
    std::size_t length = 144;
    std::uint16_t sizeField = 144;
    std::uint8_t opcode = 4;
    std::uint64_t magic = 0x006C727443205456; // "VT Ctrl\0"
    std::uint64_t danteId = 0x0102030405060708;
    std::uint16_t productId = 6;
    std::string friendlyName = "Answer";
};

// An Info datagram laid out by hand from the documented offsets.
Bytes MakeAnswer(const Answer& a)
{
    // The buffer first has room for the whole body, even when the answer is to be shorter, so the
    // writes below stay inside it. The resize at the end then cuts it: at length 136 the bytes
    // from 16 + 120 on go, which are exactly the two late versions. A length of 150 leaves six
    // zero bytes at the end.
    Bytes b(std::max<std::size_t>(a.length, 16 + 128), 0);
    Put(b, 0, a.magic, 8);
    Put(b, 8, a.sizeField, 2);
    b[10] = a.opcode;
    Put(b, 16 + 0, 0x1203, 2); // firmware 1.2.3
    Put(b, 16 + 8, a.productId, 2);
    b[16 + 10] = 7;             // variant
    b[16 + 11] = 2;             // protocol
    Put(b, 16 + 12, 0x0002, 2); // device firmware updateable only
    Put(b, 16 + 16, a.danteId, 8);
    std::memcpy(&b[16 + 24], "host-a", 6);
    // At most 32 bytes are copied, so a longer name is cut and cannot run into the fields behind
    // it. A shorter one is followed by the zeros the buffer was filled with.
    std::memcpy(&b[16 + 56], a.friendlyName.data(), std::min<std::size_t>(a.friendlyName.size(), 32));
    Put(b, 16 + 120, 0x4105, 2); // Dante 4.1.5
    Put(b, 16 + 122, 0x2001, 2); // second firmware 2.0.1
    b.resize(a.length);
    return b;
}

SimulatedDeviceConfig DeviceAt(const char* address, bool legacyInfo = false)
{
    SimulatedDeviceConfig config;
    config.address = address;
    config.legacyInfo = legacyInfo;
    return config;
}

// Gives each test a detector that is not started yet, and records what it announces in two lists
// in order of arrival. Tests call Start themselves, with the manual finder when addresses are to
// be reported or with null when answers are sent by hand or addresses come from the static list.
class DeviceDetectorTest : public DiscoveryFixture
{
protected:
    void SetUp() override
    {
        // The base fixture goes first because the detector is built on its pool. TearDown takes
        // the reverse order, so the detector is gone before the base fixture cleans up.
        DiscoveryFixture::SetUp();
        detector = std::make_unique<DeviceDetector>(pool, nullptr);
        // SetUp runs on the thread of the test body, so this id stands for the UI thread in both
        // handlers. An event raised on another thread fails the test but is still recorded.
        const auto uiThread = std::this_thread::get_id();
        m_detected = detector->OnDeviceDetected().Subscribe(
            [this, uiThread](const auto& info)
            {
                EXPECT_EQ(std::this_thread::get_id(), uiThread) << "events are raised on the UI thread";
                detected.emplace_back(info);
            });
        m_lost = detector->OnDeviceLost().Subscribe(
            [this, uiThread](const auto& info)
            {
                EXPECT_EQ(std::this_thread::get_id(), uiThread);
                lost.emplace_back(info);
            });
        finder = std::make_shared<ManualFinder>();
    }

    void TearDown() override
    {
        detector.reset();
        DiscoveryFixture::TearDown();
    }

    // The address the detector's socket listens on, for answers sent by hand.
    Platform::SocketAddress DetectorAddress() const
    {
        // The port is read from the detector at each call, as the tests do not fix one. They call
        // this after Start.
        return {Ip("127.0.0.1"), detector->LocalEndpoint().Port()};
    }

    bool WaitForDetected(std::size_t count)
    {
        // Waits for at least count events, so one event too many does not make it run into the
        // timeout. Where the exact number matters, the test compares the size of the list
        // afterwards.
        return RunUntil([&] { return detected.size() >= count; });
    }

    std::optional<SeenInfo> DetectedNamed(const std::string& name) const
    {
        // The first match in order of arrival wins, and a later event with the same name is not
        // seen here. Tests that look answers up by name therefore give them different names.
        for (const auto& info : detected)
        {
            if (info.friendlyName == name)
            {
                return info;
            }
        }
        return std::nullopt;
    }

    std::unique_ptr<DeviceDetector> detector;
    std::shared_ptr<ManualFinder> finder;
    std::vector<SeenInfo> detected;
    std::vector<SeenInfo> lost;

private:
    Vt::Lib::Subscription m_detected;
    Vt::Lib::Subscription m_lost;
};

TEST_F(DeviceDetectorTest, AsksAReportedAddressAndAnnouncesItsAnswerOnTheUiThread)
{
    SimulatedDevice device(DeviceAt("127.0.8.2"));
    detector->Start(finder);
    EXPECT_EQ(finder->starts, 1);
    EXPECT_TRUE(log->Contains("Device Detector started"));

    // The join ends the report before the queue is looked at, so the one pending item is certain
    // to be there. It also shows that reporting from a foreign thread queues the work instead of
    // doing it at once.
    std::thread([&] { finder->Report(device.IpBe()); }).join();
    EXPECT_EQ(dispatcher->PendingCount(), 1u)
        << "a report from the finder's thread is sent from the UI thread";
    ASSERT_TRUE(RunUntil([&] { return device.CountReceived(SimulatedDevice::OpGetInfo) == 1; }));
    const auto request = device.Received(SimulatedDevice::OpGetInfo).front().datagram;
    // Bytes 8 and 9 hold the size 16, lowest byte first, and byte 10 the opcode 5. The last four
    // bytes are zero here and are filled with the hardware id by the next line, because that
    // differs between machines.
    Bytes expected{'V', 'T', ' ', 'C', 't', 'r', 'l', 0, 16, 0, 5, 0, 0, 0, 0, 0};
    Put(expected, 12, Vt::Lib::Utils::HardwareId(), 4);
    EXPECT_EQ(request, expected) << "plain magic, size 16, GetInfo, no flags, our id";

    ASSERT_TRUE(WaitForDetected(1));
    const auto& info = detected.front();
    EXPECT_EQ(info.friendlyName, "Sim Device");
    EXPECT_EQ(info.hostName, "sim-device");
    EXPECT_EQ(info.endpoint, Vt::Common::Endpoint(device.IpBe(), 41161));
    EXPECT_EQ(info.productId, 174u);
    EXPECT_EQ(info.danteId, 0x0011223344556677u);
    EXPECT_EQ(info.dfuVersion, 0x1000);
    EXPECT_EQ(info.dntVersion, 0x4100);
    EXPECT_EQ(info.dfu2Version, 0x1000);
    EXPECT_EQ(info.protocolVersion, 1);
    EXPECT_TRUE(info.isDntUpdateable && info.isDfuUpdateable && info.isDfu2Updateable);
    EXPECT_FALSE(info.isFake);
    EXPECT_TRUE(log->Contains("Found Sim Device at 127.0.8.2:41161"));

    detector->Stop();
    EXPECT_EQ(finder->stops, 1);
    EXPECT_TRUE(log->Contains("Device Detector stopped"));
}

TEST_F(DeviceDetectorTest, ReadsTheOlderShortAnswerWithoutTheLateVersions)
{
    // The second argument makes the device answer in the short form. The firmware version is still
    // read from it, while the two versions that would stand behind its end are reported as 0.
    SimulatedDevice device(DeviceAt("127.0.8.3", true));
    detector->Start(finder);
    finder->Report(device.IpBe());
    ASSERT_TRUE(WaitForDetected(1));
    EXPECT_EQ(detected[0].friendlyName, "Sim Device");
    EXPECT_EQ(detected[0].dfuVersion, 0x1000);
    EXPECT_EQ(detected[0].dntVersion, 0);
    EXPECT_EQ(detected[0].dfu2Version, 0);
}

TEST_F(DeviceDetectorTest, TakesOnlyWellFormedInfoAnswers)
{
    struct Case
    {
        const char* name;
        Answer answer;
        bool accepted;
    };
    // Each row changes one or two things in the default answer. Only the lengths 136 and 144 are
    // accepted, so 137 and 143 fail even though their size field agrees with them. The top bit of
    // the size field does not count: 0x8000 | 144 is 0x8090 and is still taken as 144. The changed
    // magic differs in its first two bytes alone, 0x5456 becoming 0x4547.
    const std::vector<Case> cases{
        {"full", {}, true},
        {"legacy", {.length = 136, .sizeField = 136}, true},
        {"multi-packet bit", {.sizeField = 0x8000 | 144}, true},
        {"137 bytes", {.length = 137, .sizeField = 137}, false},
        {"143 bytes", {.length = 143, .sizeField = 143}, false},
        {"longer than the receive buffer", {.length = 150, .sizeField = 144}, false},
        {"size field of the short form", {.sizeField = 136}, false},
        {"size field too large", {.sizeField = 145}, false},
        {"config opcode", {.opcode = 6}, false},
        {"password in the magic", {.magic = 0x006C727443205456 ^ 0x1111}, false},
        {"header only", {.length = 16, .sizeField = 16}, false},
        {"half a header", {.length = 8}, false},
    };
    detector->Start(nullptr);
    std::vector<std::unique_ptr<TestSupport::Peer>> peers;
    for (std::size_t i = 0; i < cases.size(); ++i)
    {
        Answer answer = cases[i].answer;
        // The case name travels as the friendly name, which is how an accepted answer is matched
        // to its row below.
        answer.friendlyName = cases[i].name;
        const std::string address = "127.0.1." + std::to_string(i + 1);
        peers.push_back(std::make_unique<TestSupport::Peer>(address.c_str()));
        peers.back()->SendTo(MakeAnswer(answer), DetectorAddress());
    }
    // A last good answer: once it is seen, every earlier one has been handled.
    TestSupport::Peer marker("127.0.1.200");
    marker.SendTo(MakeAnswer({.friendlyName = "marker"}), DetectorAddress());
    ASSERT_TRUE(RunUntil([&] { return DetectedNamed("marker").has_value(); }));

    for (std::size_t i = 0; i < cases.size(); ++i)
    {
        EXPECT_EQ(DetectedNamed(cases[i].name).has_value(), cases[i].accepted) << cases[i].name;
    }
    const auto full = DetectedNamed("full");
    ASSERT_TRUE(full);
    EXPECT_EQ(full->endpoint, Vt::Common::Endpoint(Ip("127.0.1.1"), 41161))
        << "the sender's address, the control port";
    EXPECT_EQ(full->dfuVersion, 0x1203);
    EXPECT_EQ(full->dntVersion, 0x4105);
    EXPECT_EQ(full->dfu2Version, 0x2001);
    EXPECT_EQ(full->variantId, 7u);
    EXPECT_EQ(full->protocolVersion, 2);
    // The answer carries the flags 0x0002, so exactly one of the three update flags may be set.
    // This would catch a mix-up of the bits.
    EXPECT_FALSE(full->isDntUpdateable);
    EXPECT_TRUE(full->isDfuUpdateable);
    EXPECT_FALSE(full->isDfu2Updateable);
    const auto legacy = DetectedNamed("legacy");
    ASSERT_TRUE(legacy);
    EXPECT_EQ(legacy->dntVersion, 0);
    EXPECT_EQ(legacy->dfu2Version, 0);
}

TEST_F(DeviceDetectorTest, KeepsAnAddressToItsDeviceAndAnnouncesOnlyChanges)
{
    detector->Start(nullptr);
    TestSupport::Peer peer("127.0.2.1");
    TestSupport::Peer marker("127.0.2.2");
    // Five answers come from one address, and two of them are news. The first announces the
    // device, the second is identical, the third has another Dante id, the fourth has product 9
    // instead of the default 6, and the fifth changes just the name.
    peer.SendTo(MakeAnswer({.danteId = 1, .friendlyName = "First"}), DetectorAddress());
    peer.SendTo(MakeAnswer({.danteId = 1, .friendlyName = "First"}), DetectorAddress());
    peer.SendTo(MakeAnswer({.danteId = 2, .friendlyName = "Intruder"}), DetectorAddress());
    peer.SendTo(MakeAnswer({.danteId = 1, .productId = 9, .friendlyName = "Other product"}),
                DetectorAddress());
    peer.SendTo(MakeAnswer({.danteId = 1, .friendlyName = "Renamed"}), DetectorAddress());
    marker.SendTo(MakeAnswer({.danteId = 3, .friendlyName = "marker"}), DetectorAddress());
    ASSERT_TRUE(RunUntil([&] { return DetectedNamed("marker").has_value(); }));

    // The whole list is compared, in order, so an unwanted announcement between the expected ones
    // fails the test too. The marker comes from a second address and closes the list.
    std::vector<std::string> names;
    for (const auto& info : detected)
    {
        names.push_back(info.friendlyName);
    }
    EXPECT_EQ(names, (std::vector<std::string>{"First", "Renamed", "marker"}))
        << "a repeated answer is no news; another Dante id or product from a known address is refused";
}

TEST_F(DeviceDetectorTest, AnAnswerKeepsADeviceAliveAndSilenceLosesIt)
{
    detector->Start(nullptr);
    TestSupport::Peer peer("127.0.3.1");
    const Bytes answer = MakeAnswer({.friendlyName = "Kept"});
    peer.SendTo(answer, DetectorAddress());
    ASSERT_TRUE(WaitForDetected(1));

    // Two refreshes without news bring the device to one short of its end. The answer that follows
    // starts the count again; without it the next refresh would be the third and would lose the
    // device.
    detector->Refresh(0);
    detector->Refresh(0);
    peer.SendTo(answer, DetectorAddress()); // a sign of life: three more refreshes to go
    // The marker is sent after the repeated answer, so once it is announced that answer has been
    // read as well. Waiting for the repeated answer itself is not possible, as it announces
    // nothing. The marker needs its own address and Dante id, and its count starts here too, so it
    // expires together with Kept.
    TestSupport::Peer marker("127.0.3.2");
    marker.SendTo(MakeAnswer({.danteId = 9, .friendlyName = "marker"}), DetectorAddress());
    ASSERT_TRUE(WaitForDetected(2));
    detector->Refresh(0);
    detector->Refresh(0);
    EXPECT_TRUE(lost.empty());
    detector->Refresh(0);
    ASSERT_EQ(lost.size(), 2u) << "both expire on the third refresh without news";
    EXPECT_TRUE(log->Contains("Lost Kept at 127.0.3.1:41161"));
    EXPECT_EQ(detected.size(), 2u) << "the repeated answer announced nothing";
}

TEST_F(DeviceDetectorTest, ADeviceThatNeverAnswersIsAskedThreeTimesAndDroppedQuietly)
{
    SimulatedDevice device(DeviceAt("127.0.8.4"));
    device.SetSilent(true);
    detector->Start(finder);
    finder->Report(device.IpBe());
    ASSERT_TRUE(device.WaitForReceived(SimulatedDevice::OpGetInfo, 1));
    // Each refresh is followed by a wait for its request, so the counts belong to known steps. The
    // report causes request 1 and the two refreshes cause requests 2 and 3. The message that the
    // device does not respond is logged with the third request and not before.
    detector->Refresh(0);
    ASSERT_TRUE(device.WaitForReceived(SimulatedDevice::OpGetInfo, 2));
    EXPECT_TRUE(log->StartingWith("Device not responding").empty());
    detector->Refresh(0);
    ASSERT_TRUE(device.WaitForReceived(SimulatedDevice::OpGetInfo, 3));
    EXPECT_EQ(log->Count("Device not responding: 127.0.8.4:41161"), 1u);
    detector->Refresh(0); // expires: removed without a word
    detector->Refresh(0); // nothing left to ask
    EXPECT_TRUE(lost.empty());
    EXPECT_TRUE(log->StartingWith("Lost").empty());

    // It comes back: reported again, asked again, found.
    device.SetSilent(false);
    finder->Report(device.IpBe());
    ASSERT_TRUE(WaitForDetected(1));
    // Three requests before the entry expired and one for the new report make four. A request sent
    // by either of the last two refreshes would make it more.
    EXPECT_EQ(device.CountReceived(SimulatedDevice::OpGetInfo), 4u) << "no request after the entry expired";
    EXPECT_EQ(log->Count("Device not responding: 127.0.8.4:41161"), 1u);
}

TEST_F(DeviceDetectorTest, ADetectedDeviceThatFallsSilentIsLostAndFoundAgainWhenItReturns)
{
    SimulatedDevice device(DeviceAt("127.0.8.5"));
    detector->Start(finder);
    finder->Report(device.IpBe());
    ASSERT_TRUE(WaitForDetected(1));

    device.SetSilent(true);
    // One refresh passes before the finder reports the address again, and that report resets the
    // count. The next two refreshes therefore lose nothing and the one after them does, the fourth
    // refresh in all but the third since the report.
    detector->Refresh(0);
    finder->Report(device.IpBe()); // still reported by the finder: a sign of life
    detector->Refresh(0);
    detector->Refresh(0);
    EXPECT_TRUE(lost.empty());
    detector->Refresh(0);
    ASSERT_EQ(lost.size(), 1u) << "three refreshes after the last report";
    EXPECT_EQ(lost[0].friendlyName, "Sim Device");
    EXPECT_TRUE(log->Contains("Lost Sim Device at 127.0.8.5:41161"));
    // The device records requests even while it is silent, so a count of 1 means that neither the
    // second report nor the refreshes asked it again.
    EXPECT_EQ(device.CountReceived(SimulatedDevice::OpGetInfo), 1u)
        << "an answered device is not asked again";

    device.SetSilent(false);
    finder->Report(device.IpBe());
    ASSERT_TRUE(WaitForDetected(2));
    EXPECT_EQ(log->Count("Found Sim Device at 127.0.8.5:41161"), 2u);
}

TEST_F(DeviceDetectorTest, AsksStaticAddressesOnlyWhileTheListIsEnabled)
{
    SimulatedDevice device(DeviceAt("127.0.8.6"));
    // An address can be added while the list is disabled; it is kept and asked once the list is
    // enabled. No finder is given, so the static list is the one source of addresses here.
    ASSERT_TRUE(detector->AddStaticIp(device.IpBe()));
    detector->Start(nullptr);
    detector->Refresh(0); // the list is off

    ASSERT_TRUE(Vt::Discovery::DiscoverySettings::SetStaticIpsEnable(true, *setter));
    detector->Refresh(0);
    ASSERT_TRUE(WaitForDetected(1));
    EXPECT_EQ(device.CountReceived(SimulatedDevice::OpGetInfo), 1u);
}

// Devices at static addresses, played by hand on the control port: after each refresh every
// request the detector sent is read (up to a ping sent behind it) and answered when the device
// is to answer; a renamed marker answer sent last shows when the detector has read the answers.
class StaticDeviceTest : public DeviceDetectorTest
{
protected:
    struct StaticDevice
    {
        StaticDevice(const char* address, std::string deviceName, std::uint64_t id)
            : peer(address, 41161), name(std::move(deviceName)), danteId(id)
        {
        }
        TestSupport::Peer peer;
        std::string name;
        std::uint64_t danteId;
        // When false, requests are still read and counted but not answered, which is how a device
        // falls silent without its socket closing.
        bool answers = true;
        std::size_t requests = 0; // in the last refresh
    };

    // Runs one refresh and plays the devices' side of it to the end before returning, so a test
    // can reason in whole refreshes. The ASSERT macros leave just this function on failure, so
    // callers wrap it in ASSERT_NO_FATAL_FAILURE to stop the test as well.
    void Refresh(std::vector<StaticDevice*> devices)
    {
        // The clock moves before the call, so the first refresh sees 5000, the second 10000 and so
        // on.
        detector->Refresh(m_now += 5000);
        for (StaticDevice* device : devices)
        {
            // The ping is sent after the refresh and queues behind the requests in the device's
            // socket. Reading up to it finds them all without waiting for a timeout, also when
            // there are none.
            m_ping.SendTo({'p'}, device->peer.Address());
            device->requests = 0;
            for (;;)
            {
                const auto got = device->peer.Receive();
                ASSERT_TRUE(got) << "the ping came back";
                if (got->bytes == Bytes{'p'})
                    break;
                // Byte 10 of the header is the opcode, and 5 asks for information. A datagram too
                // short to have one makes at() throw.
                ASSERT_EQ(got->bytes.at(10), 5) << "only information requests";
                ++device->requests;
                if (device->answers)
                    device->peer.SendTo(
                        MakeAnswer({.danteId = device->danteId, .friendlyName = device->name}),
                        DetectorAddress());
            }
        }
        // The number makes each marker a change of name, for example from "marker 1" to "marker
        // 2". An unchanged answer would not be announced and the wait below would fail. Address
        // and Dante id stay the same, since another id from a known address is refused.
        const std::string marker = "marker " + std::to_string(++m_markers);
        m_marker.SendTo(MakeAnswer({.danteId = 1, .friendlyName = marker}), DetectorAddress());
        ASSERT_TRUE(RunUntil([&] { return DetectedNamed(marker).has_value(); }));
    }

    std::size_t Count(const std::vector<SeenInfo>& seen, const std::string& name) const
    {
        return static_cast<std::size_t>(std::count_if(
            seen.begin(), seen.end(), [&](const SeenInfo& info) { return info.friendlyName == name; }));
    }

    std::uint32_t m_now = 0;
    int m_markers = 0;
    TestSupport::Peer m_ping{"127.0.4.9"};
    TestSupport::Peer m_marker{"127.0.4.10"};
};

TEST_F(StaticDeviceTest, AnAnsweringDeviceIsNeverLostAndASilentOneIsLostAfterThreeRefreshes)
{
    StaticDevice kept("127.0.4.1", "Kept", 11);
    StaticDevice silent("127.0.4.2", "Silent", 12);
    ASSERT_TRUE(Vt::Discovery::DiscoverySettings::SetStaticIpsEnable(true, *setter));
    ASSERT_TRUE(detector->AddStaticIp(Ip("127.0.4.1")));
    ASSERT_TRUE(detector->AddStaticIp(Ip("127.0.4.2")));
    detector->Start(nullptr);
    // This first refresh asks both addresses and gets both answers. It is the last sign of life
    // from Silent, so the refreshes in the loop count from here.
    ASSERT_NO_FATAL_FAILURE(Refresh({&kept, &silent}));
    ASSERT_EQ(Count(detected, "Kept"), 1u);
    ASSERT_EQ(Count(detected, "Silent"), 1u);

    silent.answers = false;
    for (int refresh = 1; refresh <= 10; ++refresh)
    {
        ASSERT_NO_FATAL_FAILURE(Refresh({&kept, &silent}));
        EXPECT_LE(kept.requests, 1u) << "at most one request per refresh";
        // Refreshes 1 and 2 pass without a loss, the third reports it, and the count must then
        // stay at 1 up to the tenth, so a device is not lost twice.
        EXPECT_EQ(Count(lost, "Silent"), refresh >= 3 ? 1u : 0u) << "refresh " << refresh;
        // The check starts at refresh 4, once the loss is over. From then on the address is asked
        // again each time because it is still in the static list.
        if (refresh > 3)
        {
            EXPECT_EQ(silent.requests, 1u) << "an address without an answer is asked at every refresh";
        }
    }
    EXPECT_EQ(Count(lost, "Kept"), 0u);
    EXPECT_EQ(Count(detected, "Kept"), 1u) << "no news while nothing changed";
    EXPECT_FALSE(log->Contains("Lost Kept at 127.0.4.1:41161"));
    EXPECT_TRUE(log->Contains("Lost Silent at 127.0.4.2:41161"));

    silent.answers = true;
    ASSERT_NO_FATAL_FAILURE(Refresh({&kept, &silent}));
    // The list of events is not cleared in between, so 2 means the first announcement plus one new
    // one.
    EXPECT_EQ(Count(detected, "Silent"), 2u) << "found again when it answers";
    EXPECT_EQ(log->Count("Found Silent at 127.0.4.2:41161"), 2u);
}

TEST_F(DeviceDetectorTest, TheStaticListRefusesNoAddressBroadcastDuplicatesAndOverflow)
{
    EXPECT_FALSE(detector->AddStaticIp(0));
    EXPECT_FALSE(detector->AddStaticIp(0xFFFFFFFFu));
    EXPECT_TRUE(detector->AddStaticIp(Ip("10.0.0.2")));
    EXPECT_FALSE(detector->AddStaticIp(Ip("10.0.0.2")));
    EXPECT_TRUE(detector->RemoveStaticIp(Ip("10.0.0.2")));
    EXPECT_FALSE(detector->RemoveStaticIp(Ip("10.0.0.2")));
    for (std::uint32_t i = 1; i <= DeviceDetector::cMaxStaticIps; ++i)
    {
        ASSERT_TRUE(detector->AddStaticIp(htonl(0x0A000000u + i)));
    }
    EXPECT_FALSE(detector->AddStaticIp(Ip("10.9.9.9"))) << "no more than a restore accepts";
    EXPECT_EQ(detector->StaticIpBes().size(), DeviceDetector::cMaxStaticIps);
}

TEST_F(DeviceDetectorTest, EnumeratesAnsweredDevicesByNameAndProduct)
{
    detector->SetFakeDevicesEnabled(true);
    // Switching the demo devices on has already announced them, and enumeration raises the same
    // event into the same list. The list is cleared before each call so that the sizes count one
    // enumeration.
    detected.clear();
    detector->EnumerateDetected(std::string("tARn"));
    EXPECT_EQ(detected.size(), 5u) << "TarnA to TarnE, any case";
    detected.clear();
    detector->EnumerateDetected(std::uint32_t{162});
    ASSERT_EQ(detected.size(), 1u);
    EXPECT_EQ(detected[0].friendlyName, "Demo HALVEK MX");
    detected.clear();
    detector->EnumerateDetected();
    EXPECT_EQ(detected.size(), 14u);
    detected.clear();
    // The argument is spelled as a string to reach the overload that filters by name. Its result
    // must equal that of the call without a filter.
    detector->EnumerateDetected(std::string());
    EXPECT_EQ(detected.size(), 14u) << "an empty filter matches every name";
}

TEST_F(DeviceDetectorTest, DemoDevicesComeAndGoAllAtOnce)
{
    detector->SetFakeDevicesEnabled(true);
    ASSERT_EQ(detected.size(), 14u) << "announced at once, on the calling thread";
    EXPECT_TRUE(detector->FakeDevicesEnabled());
    const auto& first = detected.front();
    EXPECT_EQ(first.friendlyName, "Demo Solvane");
    EXPECT_EQ(first.hostName, "Solvane_123456");
    EXPECT_EQ(first.productId, 3u);
    EXPECT_EQ(first.protocolVersion, 5);
    EXPECT_EQ(first.danteId, 0x1234567887654321u);
    EXPECT_EQ(first.endpoint, Vt::Common::Endpoint(Ip("1.2.3.4"), 41161));
    EXPECT_EQ(first.dfuVersion, 0xFFFF);
    EXPECT_TRUE(first.isFake);
    const auto& last = detected.back();
    EXPECT_EQ(last.friendlyName, "Demo HALVEK MX");
    EXPECT_EQ(last.endpoint, Vt::Common::Endpoint(Ip("1.2.3.18"), 41161));
    EXPECT_EQ(last.danteId, 0x123456788765432Fu);

    detector->SetFakeDevicesEnabled(true);
    EXPECT_EQ(detected.size(), 14u) << "switching on twice adds nothing";
    // Ten refreshes are well past the three after which a silent device is lost.
    for (int i = 0; i < 10; ++i)
    {
        detector->Refresh(0);
    }
    EXPECT_TRUE(lost.empty()) << "demo devices do not expire";
    detector->SetFakeDevicesEnabled(false);
    EXPECT_EQ(lost.size(), 14u);
    EXPECT_TRUE(log->StartingWith("Found").empty());
    EXPECT_TRUE(log->StartingWith("Lost").empty());
}

TEST_F(DeviceDetectorTest, DemoDevicesNeverPutADatagramOnTheNetwork)
{
    // A Linux socket stays in the network namespace it was created in, so the switch comes before
    // the capture socket is opened and the detector is started.
    if (!TestSupport::EnterOwnNetworkNamespace())
    {
        GTEST_SKIP() << "needs root (or a user namespace) to make a network namespace of its own";
    }
    // In this namespace 1.2.3.0/24 is local, so whatever is sent to a demo address arrives at
    // the capture socket.
    ASSERT_TRUE(TestSupport::Shell("ip addr add 1.2.3.1/24 dev lo"));
    // Bound to the wildcard address, this receives datagrams for any local address on the control
    // port. The destination kept with each datagram tells which address it was meant for.
    TestSupport::Peer capture("0.0.0.0", 41161);

    ASSERT_TRUE(Vt::Discovery::DiscoverySettings::SetStaticIpsEnable(true, *setter));
    detector->Start(finder);
    // The demo addresses are offered in three ways: as demo devices, through the static list and
    // through a finder. None of them may lead to a request.
    detector->SetFakeDevicesEnabled(true);
    ASSERT_TRUE(detector->AddStaticIp(Ip("1.2.3.4"))); // a demo address in the static list
    finder->Report(Ip("1.2.3.5"));                     // and one reported by a finder
    for (int i = 0; i < 5; ++i)
    {
        detector->Refresh(0);
    }
    // Works off what the report may have queued, so a request it would cause is sent before the
    // real address is asked and would arrive first.
    dispatcher->RunAll();
    // A real address of the same network, asked last: the first datagram to arrive must be its.
    ASSERT_TRUE(detector->AddStaticIp(Ip("1.2.3.99")));
    detector->Refresh(0);
    const auto first = capture.Receive();
    ASSERT_TRUE(first) << "the capture socket works";
    EXPECT_EQ(first->meta.info.destinationIpBe, Ip("1.2.3.99")) << "nothing went to a demo address before it";
    EXPECT_TRUE(lost.empty());
}

} // namespace
} // namespace DiscoveryTests
