// The simulated device against a bare socket and hand-built datagrams, so the framework
// tests that lean on it stand on a device whose answers were checked byte by byte.
#include "support/SimulatedDevice.h"

#include <arpa/inet.h>
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

namespace
{

using TestSupport::ByteVector;
using TestSupport::SimulatedDevice;
using TestSupport::SimulatedDeviceConfig;

// Seven letters and a zero, which make up the eight bytes the password is mixed into.
constexpr std::uint8_t cMagic[8] = {'V', 'T', ' ', 'C', 't', 'r', 'l', 0};

// A UDP socket on the loopback address. The port stays 0, so the system picks a free one, and the
// device's answers come back to that same socket.
class Client
{
public:
    Client()
    {
        m_fd = ::socket(AF_INET, SOCK_DGRAM, 0);
        sockaddr_in sa{};
        sa.sin_family = AF_INET;
        sa.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        ::bind(m_fd, reinterpret_cast<sockaddr*>(&sa), sizeof(sa));
    }
    ~Client() { ::close(m_fd); }

    // Header: magic (XOR the password bytes), size, opcode, flags, controller id 0x01020304.
    static ByteVector Packet(std::uint8_t opcode, const ByteVector& payload = {}, std::uint8_t flags = 0,
                             const std::string& password = "")
    {
        ByteVector d;
        // With "abc" the first byte is 'V' XOR 'a', 0x56 ^ 0x61 = 0x37, and bytes 3 to 7 stay
        // plain. Password characters after the eighth have no effect.
        for (std::size_t i = 0; i < 8; ++i)
            d.push_back(static_cast<std::uint8_t>(cMagic[i] ^ (i < password.size() ? password[i] : 0)));
        // The size field covers the header too, low byte first: a payload of 4 gives 20, 0.
        const std::size_t size = 16 + payload.size();
        d.push_back(static_cast<std::uint8_t>(size));
        d.push_back(static_cast<std::uint8_t>(size >> 8));
        d.push_back(opcode);
        d.push_back(flags);
        d.insert(d.end(), {4, 3, 2, 1});
        d.insert(d.end(), payload.begin(), payload.end());
        return d;
    }

    void SendTo(const SimulatedDevice& device, const ByteVector& d)
    {
        sockaddr_in to{};
        to.sin_family = AF_INET;
        // IpBe is in network order already, only the port needs turning.
        to.sin_addr.s_addr = device.IpBe();
        to.sin_port = htons(device.Port());
        ::sendto(m_fd, d.data(), d.size(), 0, reinterpret_cast<sockaddr*>(&to), sizeof(to));
    }

    std::optional<ByteVector> Receive(int timeoutMs = 2000)
    {
        pollfd p{m_fd, POLLIN, 0};
        // Zero is a timeout and a negative value an error; both count as no answer, so a silent
        // device cannot hang a test.
        if (::poll(&p, 1, timeoutMs) <= 0)
            return std::nullopt;
        // recv cuts off what does not fit. The largest datagram expected here is 16 + 4 + 1428 =
        // 1448 bytes.
        ByteVector b(2048);
        const auto n = ::recv(m_fd, b.data(), b.size(), 0);
        if (n < 0)
            return std::nullopt;
        b.resize(static_cast<std::size_t>(n));
        return b;
    }

private:
    int m_fd = -1;
};

TEST(SimulatedDevice, AnswersInfoConfigAndReports)
{
    SimulatedDeviceConfig config;
    config.password = "abc";
    SimulatedDevice device(config);
    Client client;

    // Sent without the password set above: Info is answered all the same, unlike the config
    // request further down.
    client.SendTo(device, Client::Packet(5));
    auto info = client.Receive();
    ASSERT_TRUE(info);
    ASSERT_EQ(info->size(), 144u);
    EXPECT_EQ((*info)[10], 4);                                // Info
    EXPECT_EQ((*info)[8] | ((*info)[9] << 8), 144);           // size field
    EXPECT_EQ((*info)[16 + 8] | ((*info)[16 + 9] << 8), 174); // product id

    client.SendTo(device, Client::Packet(7)); // no password: refused
    auto config0 = client.Receive();
    ASSERT_TRUE(config0);
    ASSERT_EQ(config0->size(), 24u);
    // A refusal is still an answer of full length; it shows only in the flags byte being 0.
    EXPECT_EQ((*config0)[11], 0);

    client.SendTo(device, Client::Packet(7, {}, 1, "abc")); // exclusive wish, right password
    auto config1 = client.Receive();
    ASSERT_TRUE(config1);
    EXPECT_EQ((*config1)[11], 8 | 4 | 1);
    EXPECT_EQ(ByteVector(config1->begin() + 16, config1->begin() + 22),
              (ByteVector{239, 254, 50, 123, 0x17, 0xDF})); // 239.254.50.123, port 6111 big-endian

    client.SendTo(device, Client::Packet(11, {1, 0, 0, 0}, 0, "abc"));
    auto report = client.Receive();
    ASSERT_TRUE(report);
    // A 16-byte header, 4 bytes in front of the block, and 16 bytes of data.
    ASSERT_EQ(report->size(), 16u + 4 + 16);
    EXPECT_EQ((*report)[10], 10);
    // The 4, 0 is the length in words, which matches those 16 bytes. The data begins with 48000,
    // low byte first (0xBB80).
    EXPECT_EQ(ByteVector(report->begin() + 16, report->begin() + 24),
              (ByteVector{1, 1, 4, 0, 0x80, 0xBB, 0, 0}));
    EXPECT_EQ(device.CountReceived(11), 1u);
}

TEST(SimulatedDevice, LargeReportsLeaveAsNumberedParts)
{
    SimulatedDeviceConfig config;
    config.numDeviceReports = 1;
    SimulatedDevice device(config);
    Client client;
    device.SetReport(4, ByteVector(3000, 0x5A)); // block of 3004 bytes: 1428 + 1428 + 148
    client.SendTo(device, Client::Packet(11, {4, 0, 0, 0}));
    std::size_t total = 0;
    for (std::uint8_t part = 0; part < 3; ++part)
    {
        auto d = client.Receive();
        ASSERT_TRUE(d);
        EXPECT_EQ((*d)[9] & 0x80, 0x80); // multi-packet bit
        EXPECT_EQ((*d)[17], part);
        // Each part repeats the length of the whole block, 751 words, not its own.
        EXPECT_EQ((*d)[18] | ((*d)[19] << 8), 3004 / 4);
        // Takes off the 16-byte header and the 4 bytes of part header, leaving 1428, 1428 and 148.
        total += d->size() - 20;
    }
    EXPECT_EQ(total, 3004u);
}

TEST(SimulatedDevice, DelayHoldsAnswersBackAndSilenceStopsThem)
{
    SimulatedDevice device;
    Client client;
    device.SetDelay(std::chrono::milliseconds(300));
    client.SendTo(device, Client::Packet(5));
    // 50 ms lies well inside the delay of 300. The next wait is long so that a slow machine does
    // not fail it.
    EXPECT_FALSE(client.Receive(50));
    EXPECT_TRUE(client.Receive(3000));

    // Without a delay, a missing answer can only come from the silence and not from being late.
    device.SetDelay(std::chrono::milliseconds(0));
    device.SetSilent(true);
    client.SendTo(device, Client::Packet(5));
    // The count includes the request from the first half, hence 2. Waiting for it shows that the
    // device got the request before the quiet time is measured.
    ASSERT_TRUE(device.WaitForReceived(5, 2));
    EXPECT_FALSE(client.Receive(100));
}

} // namespace
