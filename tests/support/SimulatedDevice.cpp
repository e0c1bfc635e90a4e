/*
 * Plays a networked audio unit on a loopback UDP socket, so a controller can be tested against
 * real datagrams. A server thread runs Serve, which reads requests, passes them to Handle and
 * sends the periodic status and the answers that were held back. Handle changes the state and
 * builds replies under one mutex, lets the outgoing rule judge them without it, records the
 * request and then delivers. Tests change and read the same state from their own threads; methods
 * ending in Locked expect the mutex to be held already. A generation number per report type tells
 * controllers, through the status, what has changed.
 */
#include "support/SimulatedDevice.h"

#include <algorithm>
#include <arpa/inet.h>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <netinet/in.h>
#include <poll.h>
#include <stdexcept>
#include <sys/socket.h>
#include <unistd.h>

namespace TestSupport
{

namespace
{

using Clock = std::chrono::steady_clock;

// Magic (8 bytes), size field (2), opcode, flags, and four last bytes: the controller's id in a
// request, the sequence number and zeros in what the device sends.
constexpr std::size_t cHeaderSize = 16;
// Bits of the flags byte in a configuration answer. A request uses this one to ask for exclusive
// access; in the answer it is set both when that was granted and when the device is locked by
// someone else, and cAccessGranted tells the two apart.
constexpr std::uint8_t cExclusive = 1;
constexpr std::uint8_t cPasswordValid = 4;
constexpr std::uint8_t cAccessGranted = 8;

// Numbers are little-endian on the wire: bytes 0x34 0x12 read as 0x1234. The Get functions check
// no bounds, so callers test the size first.
std::uint16_t Get16(const ByteVector& b, std::size_t at)
{
    return static_cast<std::uint16_t>(b[at] | (b[at + 1] << 8));
}

// The bytes are widened before the shift, because a byte of 0x80 or more moved up 24 bits would
// not fit a signed int.
std::uint32_t Get32(const ByteVector& b, std::size_t at)
{
    return static_cast<std::uint32_t>(b[at]) | (static_cast<std::uint32_t>(b[at + 1]) << 8) |
           (static_cast<std::uint32_t>(b[at + 2]) << 16) | (static_cast<std::uint32_t>(b[at + 3]) << 24);
}

std::uint64_t Get64(const ByteVector& b, std::size_t at)
{
    return static_cast<std::uint64_t>(Get32(b, at)) | (static_cast<std::uint64_t>(Get32(b, at + 4)) << 32);
}

void Put8(ByteVector& b, std::uint8_t v)
{
    b.push_back(v);
}
void Put16(ByteVector& b, std::uint16_t v)
{
    b.push_back(static_cast<std::uint8_t>(v));
    b.push_back(static_cast<std::uint8_t>(v >> 8));
}
void Put32(ByteVector& b, std::uint32_t v)
{
    for (int i = 0; i < 4; ++i)
        b.push_back(static_cast<std::uint8_t>(v >> (8 * i)));
}
void Put64(ByteVector& b, std::uint64_t v)
{
    for (int i = 0; i < 8; ++i)
        b.push_back(static_cast<std::uint8_t>(v >> (8 * i)));
}
// A field of fixed width: shorter text is filled up with zeros, longer text is cut. Text of
// exactly width characters has no terminating zero.
void PutText(ByteVector& b, const std::string& text, std::size_t width)
{
    for (std::size_t i = 0; i < width; ++i)
        b.push_back(i < text.size() ? static_cast<std::uint8_t>(text[i]) : 0);
}

// The checksum the unit's boot loader takes over a section: CRC-32/MPEG-2, bit by bit, over the
// 32-bit little-endian words fed most significant byte first.
std::uint32_t SectionCrc(const ByteVector& data)
{
    std::uint32_t crc = 0xFFFFFFFFu;
    // Takes whole words only; of 10 bytes, the last two would be left out.
    for (std::size_t i = 0; i + 3 < data.size(); i += 4)
    {
        // Counts down because the most significant byte of a little-endian word is its last one.
        for (int k = 3; k >= 0; --k)
        {
            crc ^= static_cast<std::uint32_t>(data[i + static_cast<std::size_t>(k)]) << 24;
            for (int bit = 0; bit < 8; ++bit)
                crc = (crc & 0x80000000u) ? (crc << 1) ^ 0x04C11DB7u : crc << 1;
        }
    }
    // MPEG-2 returns the register as it stands, without the final inversion of the common CRC-32.
    return crc;
}

// Maps the choice in a sample rate command to a rate in Hz: 1 gives 44100, 4 gives 96000. Choices
// 0 and 2 both give 48000, as does a choice beyond the table.
std::uint32_t SampleRateOf(std::uint8_t choice)
{
    static constexpr std::uint32_t cRates[] = {48000, 44100, 48000, 88200, 96000, 176400, 192000, 32000};
    return choice < 8 ? cRates[choice] : 48000;
}

} // namespace

// Packs the first eight characters into a number, first character lowest: "ab" gives 0x6261. Later
// characters are ignored. The cast through an unsigned byte keeps characters from 0x80 up from
// spreading their sign over the higher bytes.
std::uint64_t PasswordValueOf(const std::string& password)
{
    std::uint64_t value = 0;
    for (std::size_t i = 0; i < password.size() && i < 8; ++i)
        value |= static_cast<std::uint64_t>(static_cast<std::uint8_t>(password[i])) << (8 * i);
    return value;
}

// Sets up the state, binds the socket and starts the server thread. The other initialisers read
// m_config, so it must stay declared before them. The generation table has four entries for types
// 0 to 3 and one for each of the module's own reports, which start at type 4; with two such
// reports the types run from 0 to 5.
SimulatedDevice::SimulatedDevice(SimulatedDeviceConfig config)
    : m_config(std::move(config)), m_passwordValue(PasswordValueOf(m_config.password)),
      m_generations(4 + m_config.numDeviceReports, 1), m_rxNames(m_config.numRxChannels),
      m_txNames(m_config.numTxChannels), m_statusBlock(m_config.statusBlockSize, 0xFF)
{
    m_generations[0] = 0; // no preset applied yet
    for (std::uint32_t i = 0; i < m_config.numRxChannels; ++i)
        m_rxNames[i] = "In " + std::to_string(i + 1);
    for (std::uint32_t i = 0; i < m_config.numTxChannels; ++i)
        m_txNames[i] = "Out " + std::to_string(i + 1);

    m_socket = ::socket(AF_INET, SOCK_DGRAM | SOCK_CLOEXEC, 0);
    if (m_socket < 0)
        throw std::runtime_error("socket: " + std::string(std::strerror(errno)));
    const bool pickAddress = m_config.address.empty();
    // With an address from the configuration there is one try. Otherwise the loop moves on to the
    // next address while the last one is in use, and gives up when attempt 1001 fails too.
    for (unsigned attempt = 0;; ++attempt)
    {
        if (pickAddress)
        {
            // The process id spreads test processes that run at the same time over the loopback
            // range: neighbouring ids start 131 steps apart. The second octet runs from 10 to 209,
            // the third from 0 to 255 and the fourth from 2 to 251, the second changing with every
            // attempt.
            const unsigned n = static_cast<unsigned>(::getpid()) * 131u + attempt;
            m_config.address = "127." + std::to_string(10 + n % 200) + "." + std::to_string((n / 200) % 256) +
                               "." + std::to_string(2 + (n / 51200) % 250);
        }
        in_addr addr{};
        if (::inet_pton(AF_INET, m_config.address.c_str(), &addr) != 1)
        {
            ::close(m_socket);
            throw std::runtime_error("bad address " + m_config.address);
        }
        sockaddr_in sa{};
        sa.sin_family = AF_INET;
        sa.sin_addr = addr;
        sa.sin_port = htons(m_config.port);
        if (::bind(m_socket, reinterpret_cast<sockaddr*>(&sa), sizeof(sa)) == 0)
        {
            // Kept in network byte order, as inet_pton delivers it.
            m_ipBe = addr.s_addr;
            break;
        }
        if (!pickAddress || errno != EADDRINUSE || attempt > 1000)
        {
            // Taken before close, which may change errno.
            const std::string error = std::strerror(errno);
            ::close(m_socket);
            throw std::runtime_error("bind " + m_config.address + ": " + error);
        }
    }
    // The pipe wakes Serve out of poll. It is non-blocking so that emptying it ends when no byte
    // is left, and so that a writer never hangs on a full pipe.
    if (::pipe2(m_wakePipe, O_CLOEXEC | O_NONBLOCK) != 0)
    {
        ::close(m_socket);
        throw std::runtime_error("pipe");
    }
    // Started last, since Serve uses the socket, the pipe and the configuration at once.
    m_thread = std::thread([this] { Serve(); });
}

// Sets the stop flag, wakes the thread and joins it before closing anything. Closed earlier, the
// descriptors could be reused elsewhere in the process while Serve still polls them.
SimulatedDevice::~SimulatedDevice()
{
    {
        std::lock_guard lock(m_mutex);
        m_stop = true;
    }
    // Without this byte the thread would see m_stop only once poll's timeout has run out.
    const char wake = 1;
    [[maybe_unused]] const auto written = ::write(m_wakePipe[1], &wake, 1);
    m_thread.join();
    ::close(m_socket);
    ::close(m_wakePipe[0]);
    ::close(m_wakePipe[1]);
}

// Silence stops the answers and the status. SendReport, SendRaw and datagrams already held back
// still go out.
void SimulatedDevice::SetSilent(bool silent)
{
    std::lock_guard lock(m_mutex);
    m_silent = silent;
}

void SimulatedDevice::SetOutgoingRule(OutgoingRule rule)
{
    std::lock_guard lock(m_mutex);
    m_rule = std::move(rule);
}

// Holds for datagrams delivered from now on; those already waiting keep the due time they were
// given.
void SimulatedDevice::SetDelay(std::chrono::milliseconds delay)
{
    std::lock_guard lock(m_mutex);
    m_delay = delay;
}

void SimulatedDevice::SetFirmwareModel(std::shared_ptr<IFirmwareModel> model)
{
    std::lock_guard lock(m_mutex);
    m_firmware = std::move(model);
}

// The change runs with the mutex held, so the server thread cannot use the model half-way through;
// it should therefore not call device methods that lock. Without a model nothing is called. No
// generation moves, so a change that controllers should notice needs BumpGeneration too.
void SimulatedDevice::ChangeFirmware(const std::function<void(IFirmwareModel&)>& change)
{
    std::lock_guard lock(m_mutex);
    if (m_firmware)
        change(*m_firmware);
}

// Counts configuration answers that the rule did not drop. The count goes up before the answer is
// sent, so it may be ahead of what the controller has received.
std::size_t SimulatedDevice::ConfigAnswers() const
{
    std::lock_guard lock(m_mutex);
    return m_configAnswers;
}

// Acts like a lock held by another controller: even the right password gets no access until it is
// lifted.
void SimulatedDevice::SetLockedByOther(bool locked)
{
    std::lock_guard lock(m_mutex);
    m_lockedByOther = locked;
}

std::uint64_t SimulatedDevice::PasswordValue() const
{
    std::lock_guard lock(m_mutex);
    return m_passwordValue;
}

// From now on the payload replaces what the device would build for this type, including the unit
// and name reports. The new generation announces it in the next status. A type beyond the
// generation table is kept too, but a controller's request for it is not answered.
void SimulatedDevice::SetReport(std::uint8_t type, ByteVector payload)
{
    std::lock_guard lock(m_mutex);
    m_reports[type] = std::move(payload);
    if (type < m_generations.size())
        ++m_generations[type];
}

// The payload as it would be sent, before padding. A type the device knows nothing of gives an
// empty payload, not an empty optional.
std::optional<ByteVector> SimulatedDevice::Report(std::uint8_t type) const
{
    std::lock_guard lock(m_mutex);
    return ReportPayloadLocked(type);
}

void SimulatedDevice::SetGeneration(std::uint8_t type, std::uint8_t generation)
{
    std::lock_guard lock(m_mutex);
    if (type < m_generations.size())
        m_generations[type] = generation;
}

std::uint8_t SimulatedDevice::Generation(std::uint8_t type) const
{
    std::lock_guard lock(m_mutex);
    return type < m_generations.size() ? m_generations[type] : 0;
}

void SimulatedDevice::BumpGeneration(std::uint8_t type)
{
    std::lock_guard lock(m_mutex);
    if (type < m_generations.size())
        ++m_generations[type];
}

void SimulatedDevice::SetStatusFlags(std::uint32_t flags)
{
    std::lock_guard lock(m_mutex);
    m_statusFlags = flags;
}

// Cut or zero-filled to the configured size, so the status keeps its length. While a firmware
// model is set, its block is sent instead.
void SimulatedDevice::SetStatusBlock(ByteVector block)
{
    std::lock_guard lock(m_mutex);
    block.resize(m_config.statusBlockSize, 0);
    m_statusBlock = std::move(block);
}

void SimulatedDevice::SetChannelName(bool isInput, std::uint32_t channel, std::string name)
{
    std::lock_guard lock(m_mutex);
    auto& names = isInput ? m_rxNames : m_txNames;
    if (channel >= names.size())
        return;
    names[channel] = std::move(name);
    // Legacy framing carries both name lists in report 2, so a renamed output raises generation 2
    // there and generation 3 otherwise.
    ++m_generations[isInput || m_config.legacyFraming ? 2 : 3];
}

std::string SimulatedDevice::ChannelName(bool isInput, std::uint32_t channel) const
{
    std::lock_guard lock(m_mutex);
    const auto& names = isInput ? m_rxNames : m_txNames;
    return channel < names.size() ? names[channel] : std::string();
}

SimulatedDevice::Unit SimulatedDevice::UnitSettings() const
{
    std::lock_guard lock(m_mutex);
    return m_unit;
}

void SimulatedDevice::SetUnitSettings(const Unit& unit)
{
    std::lock_guard lock(m_mutex);
    m_unit = unit;
    ++m_generations[1];
}

ByteVector SimulatedDevice::MakeDatagram(std::uint8_t opcode, const ByteVector& payload, bool multiPacket,
                                         std::uint8_t flags)
{
    std::lock_guard lock(m_mutex);
    return MakeDatagramLocked(opcode, payload, multiPacket, flags);
}

// Builds header and payload. The sequence number is used up here, so a datagram that the rule
// drops later leaves a gap that the receiver can see, while both copies of a duplicate share one
// number.
ByteVector SimulatedDevice::MakeDatagramLocked(std::uint8_t opcode, const ByteVector& payload,
                                               bool multiPacket, std::uint8_t flags)
{
    // Sequence numbers run 1..255; 0 is what a device that does not count would send.
    m_sequence = static_cast<std::uint8_t>(m_sequence == 255 ? 1 : m_sequence + 1);
    ByteVector d;
    d.reserve(cHeaderSize + payload.size());
    Put64(d, cMagic);
    // The size counts the header, and the top bit marks a part of a larger block: 24 bytes of
    // payload give 0x0028 alone and 0x8028 as a part. Fifteen bits are left for the length.
    Put16(d, static_cast<std::uint16_t>((cHeaderSize + payload.size()) | (multiPacket ? 0x8000u : 0u)));
    Put8(d, opcode);
    Put8(d, flags);
    Put8(d, m_sequence);
    Put8(d, 0);
    Put16(d, 0);
    d.insert(d.end(), payload.begin(), payload.end());
    return d;
}

// Answers OpGetInfo. The legacy form ends after the three names, at 120 bytes; the other has eight
// more.
ByteVector SimulatedDevice::InfoPayloadLocked() const
{
    ByteVector b;
    // Once an update has ended in success (5), the device reports the new version if the test gave
    // one, as a unit does after restarting with new firmware.
    Put16(b, m_updateStatus == 5 && m_update.firmwareVersionAfterUpdate ? *m_update.firmwareVersionAfterUpdate
                                                                        : m_config.firmwareVersion);
    // Swapped first because this field is in network order, unlike the numbers around it: on a
    // little-endian host port 0x1234 goes out as 0x12 0x34.
    Put16(b, htons(m_config.multicastPort));
    Put32(b, m_config.multicastIpBe);
    Put16(b, m_config.productId);
    Put8(b, m_config.variantId);
    Put8(b, m_config.protocolVersion);
    Put16(b, 0x0007); // every firmware updateable
    Put16(b, 0);      // Dante process id
    Put64(b, m_config.danteId);
    PutText(b, m_config.hostName, 32);
    PutText(b, m_config.friendlyName, 32);
    PutText(b, m_config.domainName, 32);
    if (!m_config.legacyInfo)
    {
        Put16(b, 0x4100); // Dante firmware version
        Put16(b, 0x1000); // second firmware version
        Put32(b, 0);
    }
    return b;
}

ByteVector SimulatedDevice::StatusPayloadLocked() const
{
    ByteVector b;
    Put32(b, m_statusFlags);
    // The number of generations, 4 plus the module's reports, rounded up to whole 32-bit words: no
    // reports give 4 bytes, one to four give 8, five give 12. The spare bytes are zero.
    const std::size_t table = (m_config.numDeviceReports + 7) & ~std::size_t{3};
    for (std::size_t i = 0; i < table; ++i)
        Put8(b, i < m_generations.size() ? m_generations[i] : 0);
    if (m_firmware)
    {
        ByteVector block = m_firmware->StatusBlock();
        block.resize(m_config.statusBlockSize, 0);
        b.insert(b.end(), block.begin(), block.end());
        return b;
    }
    b.insert(b.end(), m_statusBlock.begin(), m_statusBlock.end());
    return b;
}

// Picks the payload by rank: one set by SetReport first, then the firmware model's for types from
// 4 up, then the built-in unit and name reports. What none of them provides is empty.
ByteVector SimulatedDevice::ReportPayloadLocked(std::uint8_t type) const
{
    if (auto it = m_reports.find(type); it != m_reports.end())
        return it->second;
    if (m_firmware && type >= 4)
    {
        if (auto report = m_firmware->Report(type))
            return *report;
    }
    ByteVector b;
    // Each name is a length byte and then its characters, without a terminator: "In 1" is 4
    // followed by four bytes. Names longer than 31 characters are cut.
    auto names = [&b](const std::vector<std::string>& list)
    {
        for (const auto& name : list)
        {
            const std::size_t n = std::min<std::size_t>(name.size(), 31);
            Put8(b, static_cast<std::uint8_t>(n));
            b.insert(b.end(), name.begin(), name.begin() + static_cast<std::ptrdiff_t>(n));
        }
    };
    switch (type)
    {
    case 1:
        Put32(b, m_unit.sampleRate);
        Put8(b, m_unit.srateChoice);
        Put8(b, m_unit.clockSource);
        Put8(b, m_unit.clockSourceChoice);
        Put8(b, m_unit.adc);
        Put8(b, m_unit.dac);
        Put8(b, 0);
        Put16(b, 0);
        Put32(b, m_unit.flags);
        break;
    case 2:
        names(m_rxNames);
        // Legacy framing has the outputs follow the inputs in the same report.
        if (m_config.legacyFraming)
            names(m_txNames);
        break;
    case 3:
        names(m_txNames);
        break;
    default:
        break;
    }
    return b;
}

// Puts a four-byte header (type, generation, length in words) in front of the payload. The payload
// is first filled with zeros to whole words, so 5 bytes become 8 and the length field says 2.
ByteVector SimulatedDevice::ReportBlockLocked(std::uint8_t type) const
{
    ByteVector payload = ReportPayloadLocked(type);
    payload.resize((payload.size() + 3) / 4 * 4, 0);
    ByteVector block;
    Put8(block, type);
    Put8(block, type < m_generations.size() ? m_generations[type] : 0);
    Put16(block, static_cast<std::uint16_t>(payload.size() / 4));
    block.insert(block.end(), payload.begin(), payload.end());
    return block;
}

// Turns a block into one datagram if it fits maxUniPayload, else into numbered parts that share a
// transaction id. Needs a partSize above zero, or the loops would not end.
std::vector<ByteVector> SimulatedDevice::BlockDatagramsLocked(std::uint8_t opcode, const ByteVector& block)
{
    std::vector<ByteVector> out;
    if (!m_config.legacyFraming)
    {
        if (block.size() <= m_config.maxUniPayload)
        {
            out.push_back(MakeDatagramLocked(opcode, block, false, 0));
            return out;
        }
        const std::uint8_t id = m_transactionId++;
        const auto words = static_cast<std::uint16_t>(block.size() / 4);
        // Here the block's own header is split along with its data. A block of 100 bytes with a
        // partSize of 40 gives parts of 40, 40 and 20 bytes, each behind the id, its part number
        // and the total of 25 words.
        for (std::size_t offset = 0, part = 0; offset < block.size(); offset += m_config.partSize, ++part)
        {
            const std::size_t k = std::min<std::size_t>(m_config.partSize, block.size() - offset);
            ByteVector p{id, static_cast<std::uint8_t>(part)};
            Put16(p, words);
            p.insert(p.end(), block.begin() + static_cast<std::ptrdiff_t>(offset),
                     block.begin() + static_cast<std::ptrdiff_t>(offset + k));
            out.push_back(MakeDatagramLocked(opcode, p, true, 0));
        }
        return out;
    }
    // Legacy: the block header travels in front of a single packet's data, or inside every
    // part's transaction header.
    const std::size_t n = block.size() - 4;
    if (n <= m_config.maxUniPayload)
    {
        out.push_back(MakeDatagramLocked(opcode, block, false, 0));
        return out;
    }
    const std::uint8_t id = m_transactionId++;
    for (std::size_t offset = 0, part = 0; offset < n; offset += m_config.partSize, ++part)
    {
        const std::size_t k = std::min<std::size_t>(m_config.partSize, n - offset);
        // Every part repeats the block header in bytes 4 to 7, so its last two bytes give the
        // length of the whole data in words. The slices start behind the header: with a partSize
        // of 40, at 4, 44 and 84 in the block.
        ByteVector p{id, static_cast<std::uint8_t>(part), 0, 0, block[0], block[1], block[2], block[3]};
        p.insert(p.end(), block.begin() + static_cast<std::ptrdiff_t>(4 + offset),
                 block.begin() + static_cast<std::ptrdiff_t>(4 + offset + k));
        out.push_back(MakeDatagramLocked(opcode, p, true, 0));
    }
    return out;
}

void SimulatedDevice::SendStatus()
{
    std::vector<ByteVector> datagrams;
    {
        std::lock_guard lock(m_mutex);
        if (m_silent)
            return;
        // Built under the lock and sent after it is released, since sending takes the lock again.
        datagrams.push_back(MakeDatagramLocked(OpStatus, StatusPayloadLocked(), false, 0));
    }
    SendToControllers(datagrams);
}

// Sends the bytes as they are, so a test can send malformed datagrams. The rule and the delay
// still apply, though the rule is not asked about one shorter than a header.
void SimulatedDevice::SendRaw(const ByteVector& datagram)
{
    SendToControllers({datagram});
}

// Sends a report nobody asked for. It is built once, so all controllers get the same sequence
// numbers.
void SimulatedDevice::SendReport(std::uint8_t type)
{
    std::vector<ByteVector> datagrams;
    {
        std::lock_guard lock(m_mutex);
        datagrams = BlockDatagramsLocked(OpReport, ReportBlockLocked(type));
    }
    SendToControllers(datagrams);
}

// Goes to every address that Handle has noted. The set is copied so that the lock is free while
// sending; the rule is asked anew for each receiver.
void SimulatedDevice::SendToControllers(const std::vector<ByteVector>& datagrams)
{
    std::set<std::pair<std::uint32_t, std::uint16_t>> controllers;
    {
        std::lock_guard lock(m_mutex);
        controllers = m_controllers;
    }
    for (const auto& [ip, port] : controllers)
    {
        for (const auto& d : datagrams)
            Emit(d, ip, port);
    }
}

void SimulatedDevice::Emit(const ByteVector& datagram, std::uint32_t ipBe, std::uint16_t port)
{
    Deliver(datagram, Decide(datagram), ipBe, port);
}

SimulatedDevice::Action SimulatedDevice::Decide(const ByteVector& datagram) const
{
    // A copy is called without the lock, so the rule may use the device's own locking methods.
    OutgoingRule rule;
    {
        std::lock_guard lock(m_mutex);
        rule = m_rule;
    }
    if (!rule || datagram.size() < cHeaderSize)
        return Action::Send;
    const bool multi = (Get16(datagram, 8) & 0x8000) != 0;
    // In a part, the payload starts with the transaction id in byte 16, followed by the part
    // number in byte 17.
    const Outgoing out{datagram[10], multi,
                       multi && datagram.size() > cHeaderSize + 1 ? datagram[17] : std::uint8_t{0}, datagram};
    return rule(out);
}

// Drops, sends or holds back one datagram. With neither a delay nor a notBefore it leaves at once
// on the caller's thread; otherwise it waits in m_delayed for the server thread.
void SimulatedDevice::Deliver(const ByteVector& datagram, Action action, std::uint32_t ipBe,
                              std::uint16_t port, std::optional<Clock::time_point> notBefore)
{
    if (action == Action::Drop)
        return;
    std::chrono::milliseconds delay{0};
    {
        std::lock_guard lock(m_mutex);
        delay = m_delay;
    }
    const int copies = action == Action::Duplicate ? 2 : 1;
    for (int i = 0; i < copies; ++i)
    {
        if (delay.count() > 0 || notBefore)
        {
            {
                std::lock_guard lock(m_mutex);
                // Kept in the order they fall due: an answer held back does not hold back a
                // status sent after it.
                Delayed held{std::max(Clock::now() + delay, notBefore.value_or(Clock::time_point())),
                             datagram, ipBe, port};
                // Inserted before the first one that is due later, so datagrams with the same due
                // time leave in the order they came, as the parts of one report must.
                const auto at = std::find_if(m_delayed.begin(), m_delayed.end(),
                                             [&](const Delayed& d) { return d.due > held.due; });
                m_delayed.insert(at, std::move(held));
            }
            // Serve may be asleep until a later time; the byte makes it work out its timeout
            // again.
            const char wake = 1;
            [[maybe_unused]] const auto written = ::write(m_wakePipe[1], &wake, 1);
        }
        else
        {
            SendNow(datagram, ipBe, port);
        }
    }
}

// The address is already in network order and is used as it is; the port is in host order.
void SimulatedDevice::SendNow(const ByteVector& datagram, std::uint32_t ipBe, std::uint16_t port)
{
    sockaddr_in to{};
    to.sin_family = AF_INET;
    to.sin_addr.s_addr = ipBe;
    to.sin_port = htons(port);
    ::sendto(m_socket, datagram.data(), datagram.size(), 0, reinterpret_cast<sockaddr*>(&to), sizeof(to));
}

// One pass sends what is due, sends the status if its time has come, then sleeps in poll until the
// next of these or until a datagram or wake byte arrives. It reads one datagram per pass; if more
// are waiting, the next poll returns at once.
void SimulatedDevice::Serve()
{
    auto nextStatus = Clock::now() + std::chrono::milliseconds(m_config.statusIntervalMs);
    // Larger than the biggest UDP payload, so no datagram is cut.
    ByteVector buffer(65536);
    for (;;)
    {
        int timeoutMs = 200;
        std::vector<Delayed> due;
        {
            std::lock_guard lock(m_mutex);
            if (m_stop)
                return;
            const auto now = Clock::now();
            // The queue is sorted by due time, so looking at the front is enough. Sending waits
            // until the lock is released.
            while (!m_delayed.empty() && m_delayed.front().due <= now)
            {
                due.push_back(std::move(m_delayed.front()));
                m_delayed.pop_front();
            }
            // The cast rounds down, so one millisecond is added: 2.6 ms left become 3. With 2,
            // poll would return too early and the loop would spin.
            if (!m_delayed.empty())
                timeoutMs = static_cast<int>(
                    std::chrono::duration_cast<std::chrono::milliseconds>(m_delayed.front().due - now)
                        .count() +
                    1);
        }
        for (const auto& d : due)
            SendNow(d.datagram, d.ipBe, d.port);

        // An interval of 0 turns the periodic status off.
        if (m_config.statusIntervalMs > 0)
        {
            const auto now = Clock::now();
            if (now >= nextStatus)
            {
                SendStatus();
                // Counted from now, not from the time missed, so a late pass does not send a burst
                // of statuses to catch up.
                nextStatus = now + std::chrono::milliseconds(m_config.statusIntervalMs);
            }
            const auto untilStatus =
                std::chrono::duration_cast<std::chrono::milliseconds>(nextStatus - Clock::now()).count() + 1;
            timeoutMs = std::min<int>(timeoutMs, static_cast<int>(std::max<long long>(untilStatus, 1)));
        }

        pollfd fds[2] = {{m_socket, POLLIN, 0}, {m_wakePipe[0], POLLIN, 0}};
        // On a timeout or an interrupted call, a new pass looks at the due work and the stop flag.
        if (::poll(fds, 2, timeoutMs) <= 0)
            continue;
        if (fds[1].revents & POLLIN)
        {
            char drain[64];
            // Reads until the pipe is empty; a byte left behind would make the next poll return at
            // once.
            while (::read(m_wakePipe[0], drain, sizeof(drain)) > 0)
            {
            }
        }
        if (fds[0].revents & POLLIN)
        {
            sockaddr_in from{};
            socklen_t fromLen = sizeof(from);
            // Does not block even if the datagram that poll announced is gone, which would hold up
            // everything else the thread does.
            const auto n = ::recvfrom(m_socket, buffer.data(), buffer.size(), MSG_DONTWAIT,
                                      reinterpret_cast<sockaddr*>(&from), &fromLen);
            if (n >= 0)
                Handle(ByteVector(buffer.begin(), buffer.begin() + n), from.sin_addr.s_addr,
                       ntohs(from.sin_port));
        }
    }
}

// Handles one datagram in three steps: state and replies under the lock, the rule's decisions
// without it, then the record and the delivery. A datagram shorter than the header is recorded
// too, with its bytes and sender but no parsed fields.
void SimulatedDevice::Handle(const ByteVector& datagram, std::uint32_t fromIpBe, std::uint16_t fromPort)
{
    ReceivedPacket packet;
    packet.datagram = datagram;
    packet.fromIpBe = fromIpBe;
    packet.fromPort = fromPort;
    if (datagram.size() >= cHeaderSize)
    {
        packet.magic = Get64(datagram, 0);
        packet.sizeField = Get16(datagram, 8);
        packet.opcode = datagram[10];
        packet.flags = datagram[11];
        packet.controllerId = Get32(datagram, 12);
        packet.payload.assign(datagram.begin() + cHeaderSize, datagram.end());
        // Without the part bit, the size field must match the bytes received, or the request gets
        // no answer.
        packet.headerValid = (packet.sizeField & 0x7FFF) == datagram.size();
    }

    std::vector<ByteVector> replies;
    {
        std::lock_guard lock(m_mutex);
        // A silent device still hears, so a test can see what was sent to it.
        if (!m_silent)
            m_controllers.insert({fromIpBe, fromPort});
        if (packet.headerValid && !m_silent)
        {
            // A controller sends the magic number XORed with its password value, so a second XOR
            // brings the value back. With a password of "ab" the difference must be 0x6261.
            const bool passwordValid = (packet.magic ^ cMagic) == m_passwordValue;
            // Exclusive access belongs to a controller id, not an address, so its owner stays
            // welcome from another port.
            const bool lockedOut =
                m_lockedByOther || (m_exclusiveOwner && *m_exclusiveOwner != packet.controllerId);
            switch (packet.opcode)
            {
            // Answered without a password and even while locked, so a controller can find the
            // device first.
            case OpGetInfo:
                replies.push_back(MakeDatagramLocked(OpInfo, InfoPayloadLocked(), false, 0));
                break;
            case OpGetConfig:
            {
                // A wrong password on a free device leaves 0. The right one gives 12 (password
                // valid, access granted), or 13 with exclusive access. While another holds the
                // device the answer is 1, or 5 with the right password.
                std::uint8_t flags = 0;
                if (passwordValid)
                    flags |= cPasswordValid;
                if (lockedOut)
                {
                    flags |= cExclusive;
                }
                else if (passwordValid)
                {
                    flags |= cAccessGranted;
                    if (packet.flags & cExclusive)
                    {
                        m_exclusiveOwner = packet.controllerId;
                        flags |= cExclusive;
                    }
                    else
                    {
                        // A request without the exclusive bit from the owner gives the lock back.
                        m_exclusiveOwner.reset();
                    }
                }
                ByteVector config;
                Put32(config, m_config.multicastIpBe);
                Put16(config, htons(m_config.multicastPort));
                Put16(config, 0);
                replies.push_back(MakeDatagramLocked(OpConfig, config, false, flags));
                break;
            }
            case OpSetPassword:
                // The old password has to be right. The new one comes masked with the magic
                // number, like the header's; there is no answer, and the next request must use the
                // new value.
                if (passwordValid && !lockedOut && packet.payload.size() >= 16)
                    m_passwordValue = Get64(packet.payload, 0) ^ cMagic;
                break;
            case OpGetReport:
                // The first payload byte names the report. An unknown type, a wrong password or a
                // locked device gets no answer.
                if (passwordValid && !lockedOut && packet.payload.size() >= 4)
                {
                    const std::uint8_t type = packet.payload[0];
                    if (type < m_generations.size())
                        replies = BlockDatagramsLocked(OpReport, ReportBlockLocked(type));
                }
                break;
            // Commands are not answered either; the controller learns of the effect from the
            // raised generation in the status.
            case OpSetControl:
                if (passwordValid && !lockedOut)
                    ApplyCommandLocked(packet.payload);
                break;
            case OpSetPreset:
                if (passwordValid && !lockedOut)
                    ReceivePresetPartLocked(packet);
                break;
            case OpSetUpdate:
                if (passwordValid && !lockedOut)
                    ReceiveUpdateLocked(packet, replies);
                break;
            default:
                break;
            }
        }
    }
    // The rule decides before the request is recorded, and a configuration answer is counted
    // with it: whoever sees the request sees its answer on the way.
    std::vector<Action> actions;
    std::size_t configAnswers = 0;
    // Decide takes the lock itself, so it has to be called between the two locked sections.
    for (const auto& reply : replies)
    {
        actions.push_back(Decide(reply));
        if (reply[10] == OpConfig && actions.back() != Action::Drop)
            ++configAnswers;
    }
    std::optional<Clock::time_point> answerDue;
    {
        std::lock_guard lock(m_mutex);
        m_configAnswers += configAnswers;
        // A slow unit answers one request at a time: each answer leaves the delay after its
        // request came or after the answer before it, whichever is later.
        if (m_config.answerDelay.count() > 0 && !replies.empty())
        {
            // With a delay of 50 ms, requests arriving at 0 and 10 ms are answered at 50 and 100
            // ms. All datagrams of one answer share its due time.
            m_answersFreeAt = std::max(Clock::now(), m_answersFreeAt) + m_config.answerDelay;
            answerDue = m_answersFreeAt;
        }
        // Recorded whether or not it was valid or answered. The packet is moved from, so nothing
        // below may read it.
        m_received.push_back(std::move(packet));
    }
    // Wakes the waiting methods, which then look at the received packets or the controllers again.
    m_changed.notify_all();
    for (std::size_t i = 0; i < replies.size(); ++i)
        Deliver(replies[i], actions[i], fromIpBe, fromPort, answerDue);
}

// Applies a command whose first byte is its number and whose second is mostly its value. A changed
// setting raises the generation of the report that carries it.
void SimulatedDevice::ApplyCommandLocked(const ByteVector& p)
{
    if (p.size() < 4)
        return;
    switch (p[0])
    {
    case 1: // sample rate
        m_unit.srateChoice = p[1];
        m_unit.sampleRate = SampleRateOf(p[1]);
        ++m_generations[1];
        break;
    case 2: // clock source
        m_unit.clockSourceChoice = p[1];
        m_unit.clockSource = p[1];
        ++m_generations[1];
        break;
    case 3:
        m_unit.adc = p[1];
        ++m_generations[1];
        break;
    case 4:
        m_unit.dac = p[1];
        ++m_generations[1];
        break;
    case 128: // restore defaults
        if (p.size() >= 8)
        {
            // A bit set: 1 restores the unit's settings, 2 the channel names, 3 both.
            const std::uint32_t parts = Get32(p, 4);
            if (parts & 1)
            {
                m_unit = Unit{};
                ++m_generations[1];
            }
            if (parts & 2)
            {
                for (std::uint32_t i = 0; i < m_rxNames.size(); ++i)
                    m_rxNames[i] = "In " + std::to_string(i + 1);
                for (std::uint32_t i = 0; i < m_txNames.size(); ++i)
                    m_txNames[i] = "Out " + std::to_string(i + 1);
                ++m_generations[2];
                ++m_generations[3];
            }
        }
        break;
    case 192: // channel name
    {
        // The top bit selects the outputs and the other seven bits hold the channel, counted from
        // 0: 0x83 is the output first named "Out 4".
        const bool isInput = (p[1] & 0x80) == 0;
        const std::uint32_t channel = p[1] & 0x7F;
        // The length is in words, so "Mic" takes one word with a closing zero. The name ends at
        // the first zero or at the end of the field, and a field longer than the packet is
        // refused.
        const std::size_t field = 4u * Get16(p, 2);
        if (p.size() < 4 + field)
            return;
        std::string name;
        for (std::size_t i = 0; i < field && p[4 + i] != 0; ++i)
            name.push_back(static_cast<char>(p[4 + i]));
        auto& names = isInput ? m_rxNames : m_txNames;
        if (channel < names.size())
        {
            names[channel] = name;
            ++m_generations[isInput || m_config.legacyFraming ? 2 : 3];
        }
        break;
    }
    default:
        // The module's own commands: applied by the unit's firmware model, else only recorded.
        if (m_firmware)
        {
            // The model returns the report types it changed, so that their generations can be
            // raised.
            for (const std::uint8_t type : m_firmware->ApplySetControl(p))
            {
                if (type < m_generations.size())
                    ++m_generations[type];
            }
        }
        break;
    }
}

// Stores a preset that came in one packet, or once its last missing part is there. Each stored
// preset raises generation 0, which starts at 0 for a device without one.
void SimulatedDevice::ReceivePresetPartLocked(const ReceivedPacket& packet)
{
    const auto announcePreset = [this](ByteVector data)
    {
        m_presets.push_back(std::move(data));
        m_generations[0] = static_cast<std::uint8_t>(m_generations[0] + 1);
    };
    if ((packet.sizeField & 0x8000) == 0)
    {
        announcePreset(packet.payload);
        return;
    }
    const std::size_t headerSize = m_config.legacyFraming ? 8 : 4;
    auto data = CompleteBlockLocked(packet, headerSize, m_presetParts);
    if (!data)
        return;
    // Legacy parts carry the block header in their own header, where the assembly leaves it out.
    // Put back in front, it gives the preset the same layout as one sent in a single packet.
    // CompleteBlockLocked has made sure that these eight bytes exist.
    if (m_config.legacyFraming)
        data->insert(data->begin(), packet.payload.begin() + 4, packet.payload.begin() + 8);
    announcePreset(std::move(*data));
}

// Collects the parts of a transaction and returns the joined data once there is enough, else
// nothing. Parts are kept by number, so they may arrive in any order, and a repeated part replaces
// the first instead of counting twice.
std::optional<ByteVector>
SimulatedDevice::CompleteBlockLocked(const ReceivedPacket& packet, std::size_t headerSize,
                                     std::map<std::uint8_t, std::map<std::uint8_t, ByteVector>>& transactions)
{
    if (packet.payload.size() < headerSize)
        return std::nullopt;
    const std::uint8_t id = packet.payload[0];
    const std::uint8_t part = packet.payload[1];
    // The total in words fills the last two header bytes, at offset 2 of a 4-byte header or 6 of
    // an 8-byte one. A value of 25 means 100 bytes, reached for example by parts of 40, 40 and 20.
    const std::size_t total = 4u * Get16(packet.payload, headerSize - 2);
    auto& parts = transactions[id];
    parts[part] =
        ByteVector(packet.payload.begin() + static_cast<std::ptrdiff_t>(headerSize), packet.payload.end());
    std::size_t have = 0;
    for (const auto& [n, bytes] : parts)
        have += bytes.size();
    if (have < total)
        return std::nullopt;
    ByteVector data;
    for (const auto& [n, bytes] : parts)
        data.insert(data.end(), bytes.begin(), bytes.end());
    // Forgets the parts, so the id can serve a new block.
    transactions.erase(id);
    return data;
}

// Builds a progress answer and also makes its status the current one, so the last answer built
// decides what UpdateStatus returns. It lists the words received so far for each section.
ByteVector SimulatedDevice::UpdateReplyLocked(std::uint8_t status, std::uint8_t erasedPercent)
{
    m_updateStatus = status;
    // With wrongSectionCount, two sections are reported as three, the extra one with zero words.
    const std::size_t n = m_updateSections.size() + (m_update.wrongSectionCount ? 1 : 0);
    ByteVector b;
    Put8(b, status);
    Put8(b, erasedPercent);
    Put16(b, 0);
    Put32(b, m_update.maxBlockLengthWords);
    Put32(b, static_cast<std::uint32_t>(n));
    for (std::size_t i = 0; i < n; ++i)
        Put32(b, i < m_updateSections.size() ? static_cast<std::uint32_t>(m_updateSections[i].data.size() / 4)
                                             : 0);
    return MakeDatagramLocked(OpUpdateProgress, b, false, 0);
}

// Runs the update: a directory (command 1) announces the sections, data blocks (command 2) fill
// them, and when all are full their checksums decide the result. With answers turned off the state
// still moves on, but no reply is sent.
void SimulatedDevice::ReceiveUpdateLocked(const ReceivedPacket& packet, std::vector<ByteVector>& replies)
{
    // Success is the 5 that makes InfoPayloadLocked report the version after the update.
    constexpr std::uint8_t cErasing = 1, cReceiving = 2, cVerifying = 4, cSuccess = 5, cBadFormat = 7,
                           cBadSequence = 8, cVerifyFailed = 11;
    ByteVector block = packet.payload;
    if (packet.sizeField & 0x8000)
    {
        auto complete = CompleteBlockLocked(packet, 4, m_updateParts);
        if (!complete)
            return;
        block = std::move(*complete);
    }
    if (block.size() < 8 || block[0] != 1)
    {
        if (m_update.answers)
            replies.push_back(UpdateReplyLocked(cBadFormat, 0));
        return;
    }
    const std::uint8_t command = block[1];
    if (command == 1) // the section directory
    {
        const std::uint32_t n = Get32(block, 4);
        // The eight-byte head is followed by 12 bytes per section, so two sections make 32 bytes.
        // At most eight are accepted.
        if (n > 8 || block.size() != 8 + 12u * n)
        {
            if (m_update.answers)
                replies.push_back(UpdateReplyLocked(cBadFormat, 0));
            return;
        }
        // A new directory starts over: data received before it and parts still waiting are thrown
        // away.
        m_updateSections.clear();
        m_updateParts.clear();
        for (std::uint32_t i = 0; i < n; ++i)
            m_updateSections.push_back(
                {Get32(block, 8 + 12 * i), Get32(block, 12 + 12 * i), Get32(block, 16 + 12 * i), {}});
        m_updateStatus = cErasing;
        if (!m_update.answers)
            return;
        // Several answers to one request: the erase progress step by step, then that the device is
        // ready for data.
        for (const std::uint8_t percent : m_update.erasePercents)
            replies.push_back(UpdateReplyLocked(cErasing, percent));
        replies.push_back(UpdateReplyLocked(cReceiving, 100));
        return;
    }
    if (command != 2 || block.size() < 16)
    {
        if (m_update.answers)
            replies.push_back(UpdateReplyLocked(cBadFormat, 0));
        return;
    }
    // Counts from 0 and goes on across directories. The dropped block is counted but gets no
    // answer, as if lost on the way; its resend has a higher number and goes through.
    const std::size_t number = m_updateBlocks++;
    if (m_update.dropBlock && *m_update.dropBlock == number)
        return;
    const std::uint32_t sectionNum = Get32(block, 4);
    const std::uint32_t address = Get32(block, 8);
    const std::uint32_t words = Get32(block, 12);
    // The section must exist and the length must match the 16-byte head plus the data: 64 words
    // make 272 bytes.
    if (sectionNum >= m_updateSections.size() || block.size() != 16 + 4u * words)
    {
        if (m_update.answers)
            replies.push_back(UpdateReplyLocked(cBadSequence, 100));
        return;
    }
    auto& section = m_updateSections[sectionNum];
    // The address right behind the data so far: a section at 0x1000 holding 256 bytes expects
    // 0x1100. An address beyond it would leave a gap, so that block is refused, as is one before
    // the section.
    const std::uint32_t expected = section.address + static_cast<std::uint32_t>(section.data.size());
    if (address == expected && section.data.size() / 4 + words <= section.lengthWords)
        section.data.insert(section.data.end(), block.begin() + 16, block.end());
    else if (address > expected || address < section.address)
    {
        if (m_update.answers)
            replies.push_back(UpdateReplyLocked(cBadSequence, 100));
        return;
    }
    // A block taken before (a resend whose answer was lost) is only answered again.
    const bool complete =
        std::all_of(m_updateSections.begin(), m_updateSections.end(),
                    [](const UpdateSection& s) { return s.data.size() / 4 == s.lengthWords; });
    // Nothing is verified until every section holds its announced length.
    if (!complete)
    {
        if (m_update.answers)
            replies.push_back(UpdateReplyLocked(cReceiving, 100));
        return;
    }
    const bool verified = std::all_of(m_updateSections.begin(), m_updateSections.end(),
                                      [](const UpdateSection& s) { return SectionCrc(s.data) == s.crc; });
    if (m_update.answers)
    {
        // A resend of a block after the last one was taken comes through here again and gets the
        // same two answers.
        replies.push_back(UpdateReplyLocked(cVerifying, 100));
        replies.push_back(UpdateReplyLocked(verified ? cSuccess : cVerifyFailed, 100));
    }
    else
    {
        // Set directly, because without answers UpdateReplyLocked does not run.
        m_updateStatus = verified ? cSuccess : cVerifyFailed;
    }
}

void SimulatedDevice::SetUpdateBehaviour(UpdateBehaviour behaviour)
{
    std::lock_guard lock(m_mutex);
    m_update = std::move(behaviour);
}

std::vector<SimulatedDevice::UpdateSection> SimulatedDevice::UpdateSections() const
{
    std::lock_guard lock(m_mutex);
    return m_updateSections;
}

// Includes a block dropped by the test's behaviour.
std::size_t SimulatedDevice::UpdateBlocks() const
{
    std::lock_guard lock(m_mutex);
    return m_updateBlocks;
}

std::uint8_t SimulatedDevice::UpdateStatus() const
{
    std::lock_guard lock(m_mutex);
    return m_updateStatus;
}

// A copy, so the caller can look through it while more packets arrive.
std::vector<ReceivedPacket> SimulatedDevice::Received() const
{
    std::lock_guard lock(m_mutex);
    return m_received;
}

// Packets with a full header but a wrong size field are included, since their opcode is read as
// well.
std::vector<ReceivedPacket> SimulatedDevice::Received(std::uint8_t opcode) const
{
    std::lock_guard lock(m_mutex);
    std::vector<ReceivedPacket> out;
    for (const auto& p : m_received)
    {
        if (p.opcode == opcode)
            out.push_back(p);
    }
    return out;
}

std::size_t SimulatedDevice::CountReceived(std::uint8_t opcode) const
{
    std::lock_guard lock(m_mutex);
    return static_cast<std::size_t>(std::count_if(m_received.begin(), m_received.end(),
                                                  [opcode](const auto& p) { return p.opcode == opcode; }));
}

// Clears only the record; known controllers, presets and the count of configuration answers stay.
void SimulatedDevice::ClearReceived()
{
    std::lock_guard lock(m_mutex);
    m_received.clear();
}

// Packets received before the call count too, so clear the record first to wait for new ones.
bool SimulatedDevice::WaitForReceived(std::uint8_t opcode, std::size_t count,
                                      std::chrono::milliseconds timeout) const
{
    std::unique_lock lock(m_mutex);
    return m_changed.wait_for(lock, timeout,
                              [&]
                              {
                                  return static_cast<std::size_t>(
                                             std::count_if(m_received.begin(), m_received.end(),
                                                           [opcode](const auto& p)
                                                           { return p.opcode == opcode; })) >= count;
                              });
}

// The predicate is tested at once and after each handled packet. It runs with the mutex held, so
// it should look at the list it is given and not call the device.
bool SimulatedDevice::WaitUntil(const std::function<bool(const std::vector<ReceivedPacket>&)>& predicate,
                                std::chrono::milliseconds timeout) const
{
    std::unique_lock lock(m_mutex);
    return m_changed.wait_for(lock, timeout, [&] { return predicate(m_received); });
}

bool SimulatedDevice::HasController() const
{
    std::lock_guard lock(m_mutex);
    return !m_controllers.empty();
}

// A controller is known from its first datagram, valid or not, but one that sent only while the
// device was silent is not.
bool SimulatedDevice::WaitForController(std::chrono::milliseconds timeout) const
{
    std::unique_lock lock(m_mutex);
    return m_changed.wait_for(lock, timeout, [&] { return !m_controllers.empty(); });
}

// The presets as whole blocks, oldest first.
std::vector<ByteVector> SimulatedDevice::Presets() const
{
    std::lock_guard lock(m_mutex);
    return m_presets;
}

} // namespace TestSupport
