/*
 * Encodes the PTR question and takes an address from a response by walking the raw datagram.
 * FindDeviceAddress moves one position through the sections in wire order: SkipText steps over
 * names, ReadRecordHead reads the fixed fields behind them, and GetFullString builds text just for
 * the owner of a PTR answer. Reads are checked against the datagram size and raise on overrun;
 * FindDeviceAddress catches that and returns nothing, while direct callers of SkipText and
 * GetFullString get the exception.
 */
#include "vt/discovery/impl/MdnsMessage.h"

#include "vt/lib/VtBinaryWriter.h"

#include <stdexcept>

namespace Vt::Discovery::Impl
{

namespace
{

constexpr std::uint32_t cNoIp = 0;
constexpr std::uint32_t cBroadcastIp = 0xFFFFFFFFu;

// The readers advance their position without a check and rely on this one to raise at the next
// read.
std::uint8_t ByteAt(std::span<const std::uint8_t> b, std::size_t pos)
{
    if (pos >= b.size())
    {
        throw std::out_of_range("mDNS datagram");
    }
    return b[pos];
}

std::uint16_t U16BeAt(std::span<const std::uint8_t> b, std::size_t pos)
{
    // High byte first: the bytes 0x00 0x0C read as 12, the PTR type.
    return static_cast<std::uint16_t>((ByteAt(b, pos) << 8) | ByteAt(b, pos + 1));
}

// Writes each label behind its length byte: "_Vantrel-co._udp.local" becomes 11, 4 and 5 with
// their texts and a closing 0, which is 24 bytes, followed by 4 bytes of type and class.
void MakeQuestion(Lib::VtBinaryWriter& writer, std::string_view name)
{
    while (!name.empty())
    {
        const auto dot = name.find('.');
        // Without a further dot find gives npos, and substr then takes the whole rest as the last
        // label.
        const auto label = name.substr(0, dot);
        if (label.size() > MdnsMessage::cMaxLabelSize)
        {
            throw std::length_error("mDNS label");
        }
        writer.Write(static_cast<std::uint8_t>(label.size()));
        writer.Write(std::span(reinterpret_cast<const std::uint8_t*>(label.data()), label.size()));
        name = dot == std::string_view::npos ? std::string_view() : name.substr(dot + 1);
    }
    writer.Write(std::uint8_t{0});
    writer.WriteBe(MdnsMessage::cTypePtr);
    writer.WriteBe(MdnsMessage::cClassIn); // the unicast-response bit stays clear
}

// Type and data length of the record whose fields start at pos.
struct RecordHead
{
    std::uint16_t type;
    std::uint16_t dataLength;
};

RecordHead ReadRecordHead(std::span<const std::uint8_t> b, std::size_t pos)
{
    // The class at offset 2 and the time to live at offset 4 are passed over. The data length ends
    // at offset 10, which is why callers advance by 10 to reach the data.
    return {U16BeAt(b, pos), U16BeAt(b, pos + 8)};
}

} // namespace

void MdnsMessage::MakeQuery(Lib::NativeBuffer& buffer, std::string_view name)
{
    auto stream = buffer.GetWriteStream();
    Lib::VtBinaryWriter writer(stream.Stream());
    writer.WriteBe(std::uint16_t{0}); // ID
    writer.WriteBe(std::uint16_t{0}); // flags: a standard query
    writer.WriteBe(std::uint16_t{1}); // QDCOUNT
    writer.WriteBe(std::uint16_t{0}); // ANCOUNT
    writer.WriteBe(std::uint16_t{0}); // NSCOUNT
    writer.WriteBe(std::uint16_t{0}); // ARCOUNT
    MakeQuestion(writer, name);
    stream.Dispose();
}

std::size_t MdnsMessage::SkipText(std::span<const std::uint8_t> b, std::size_t pos)
{
    for (;;)
    {
        const std::uint8_t length = ByteAt(b, pos);
        if (length == 0)
        {
            return pos + 1;
        }
        if (length > cMaxLabelSize)
        {
            // The target of the pointer does not matter here, because the record goes on right
            // behind the two pointer bytes.
            return pos + 2;
        }
        pos += 1 + std::size_t{length};
    }
}

std::string MdnsMessage::GetFullString(std::span<const std::uint8_t> b, std::size_t pos)
{
    std::string text;
    text.reserve(cMaxNameLength);
    // A pointer uses up a step just like a label, so one that points at itself ends the loop after
    // 10 rounds.
    for (int step = 0; step < cMaxNameSteps; ++step)
    {
        const std::uint8_t length = ByteAt(b, pos);
        if (length == 0)
        {
            break;
        }
        if (length > cMaxLabelSize)
        {
            // The two top bits are masked off: 0xC0 0x0C gives offset 12, the first byte behind
            // the header. Offsets count from the start of the message, so b must be the whole
            // datagram and not a part of it.
            pos = ((std::size_t{length} << 8) | ByteAt(b, pos + 1)) & 0x3FFF;
            continue;
        }
        // The append below reads through a raw pointer, past the protection of ByteAt, so the
        // label's end is checked first.
        if (pos + 1 + length > b.size())
        {
            throw std::out_of_range("mDNS label");
        }
        if (text.size() + length + 1 > cMaxNameLength)
        {
            throw std::length_error("mDNS name");
        }
        text.append(reinterpret_cast<const char*>(b.data() + pos + 1), length);
        text.push_back('.');
        pos += 1 + std::size_t{length};
    }
    return text;
}

std::optional<std::uint32_t> MdnsMessage::FindDeviceAddress(std::span<const std::uint8_t> b,
                                                            std::string_view serviceName)
{
    try
    {
        // A response with the authoritative bit, opcode 0, no error and no other flag.
        if (ByteAt(b, 2) != 0x84 || ByteAt(b, 3) != 0x00)
        {
            return std::nullopt;
        }
        if (ByteAt(b, 8) != 0 || ByteAt(b, 9) != 0)
        {
            return std::nullopt; // authority records: not an answer of the kind we asked for
        }
        const std::uint16_t questions = U16BeAt(b, 4);
        const std::uint16_t answers = U16BeAt(b, 6);
        const std::uint16_t additionals = U16BeAt(b, 10);

        // The fixed header takes 12 bytes; the questions start right behind it.
        std::size_t pos = 12;
        for (std::uint16_t i = 0; i < questions; ++i)
        {
            // Type and class of the question, two bytes each, follow its name.
            pos = SkipText(b, pos) + 4;
        }
        if (answers == 0)
        {
            return std::nullopt;
        }
        bool matched = false;
        for (std::uint16_t i = 0; i < answers; ++i)
        {
            const std::size_t owner = pos;
            pos = SkipText(b, pos);
            const RecordHead head = ReadRecordHead(b, pos);
            pos += 10;
            if (head.type == cTypePtr)
            {
                // The data of a PTR record is itself a name, so stepping over the name also steps
                // over the data.
                pos = SkipText(b, pos);
                if (!matched)
                {
                    // The built name ends with a dot that serviceName lacks, so the test is for a
                    // prefix and not for equality. Letter case counts.
                    matched = GetFullString(b, owner).starts_with(serviceName);
                }
            }
            else
            {
                pos += head.dataLength;
            }
        }
        // The answers are walked to their end even after a match, because the additional records
        // can be found only behind the last of them.
        if (!matched || additionals == 0)
        {
            return std::nullopt;
        }
        for (std::uint16_t i = 0; i < additionals; ++i)
        {
            pos = SkipText(b, pos);
            const RecordHead head = ReadRecordHead(b, pos);
            pos += 10;
            if (head.type == cTypeA && head.dataLength == 4)
            {
                if (pos + 4 > b.size())
                {
                    return std::nullopt;
                }
                // The bytes as they stand: network byte order, the first octet lowest.
                const std::uint32_t ipBe = std::uint32_t{b[pos]} | (std::uint32_t{b[pos + 1]} << 8) |
                                           (std::uint32_t{b[pos + 2]} << 16) |
                                           (std::uint32_t{b[pos + 3]} << 24);
                if (ipBe == cNoIp || ipBe == cBroadcastIp)
                {
                    return std::nullopt;
                }
                return ipBe;
            }
            pos += head.dataLength;
        }
    }
    catch (const std::exception&)
    {
        // Malformed, truncated or foreign: dropped without a word.
    }
    return std::nullopt;
}

} // namespace Vt::Discovery::Impl
