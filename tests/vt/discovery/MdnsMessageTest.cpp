// The multicast DNS query as laid out byte by byte, and the answer parser against responses
// built by dnspython and by hand (compression, loops, truncation, several A records).
#include "DnsPythonAnswers.h"

#include "vt/discovery/impl/MdnsMessage.h"

#include <arpa/inet.h>

#include <gtest/gtest.h>

#include <initializer_list>
#include <optional>
#include <stdexcept>
#include <string>

namespace DiscoveryTests
{
namespace
{

using Bytes = std::vector<std::uint8_t>;
using Vt::Discovery::Impl::MdnsMessage;

// Pins the query's exact bytes and what the answer parser accepts, using ready-made datagrams and
// ones assembled with Message. Message's chained calls append to one byte vector in call order,
// and nothing goes back to correct a count or a length. A test must therefore make the Header
// counts and Fields lengths fit the records it adds, or break them on purpose. Parse and Ip both
// yield an optional address in network byte order, so their results compare directly.
// GetFullString and SkipText are also called on their own, because they throw on a bad name where
// Parse just returns nothing.
constexpr std::string_view cService = "_Vantrel-co._udp.local";

std::optional<std::uint32_t> Ip(const char* text)
{
    return ::inet_addr(text);
}

std::optional<std::uint32_t> Parse(const Bytes& datagram)
{
    return MdnsMessage::FindDeviceAddress(datagram, cService);
}

// Hand-built messages: each piece appends its bytes as written.
class Message
{
public:
    // Six 16-bit words, the id being zero, make 12 bytes. The first name after the header
    // therefore starts at offset 12, which is why the pointers in these tests are 0xC0, 0x0C.
    Message& Header(std::uint16_t flags, std::uint16_t qd, std::uint16_t an, std::uint16_t ns,
                    std::uint16_t ar)
    {
        for (const std::uint16_t v : {std::uint16_t{0}, flags, qd, an, ns, ar})
        {
            U16(v);
        }
        return *this;
    }
    // Each label is written as a length byte and its text, without dots, and a zero byte ends the
    // name. A label's length is not checked here; above 63 the byte would no longer read as a
    // plain label.
    Message& Name(std::initializer_list<std::string> labels)
    {
        for (const auto& label : labels)
        {
            m_bytes.push_back(static_cast<std::uint8_t>(label.size()));
            m_bytes.insert(m_bytes.end(), label.begin(), label.end());
        }
        m_bytes.push_back(0);
        return *this;
    }
    Message& Raw(std::initializer_list<std::uint8_t> bytes)
    {
        m_bytes.insert(m_bytes.end(), bytes);
        return *this;
    }
    Message& Service() { return Name({"_Vantrel-co", "_udp", "local"}); }
    // Type, class IN, time to live 120, data length.
    Message& Fields(std::uint16_t type, std::uint16_t length)
    {
        U16(type);
        U16(1);
        // The time to live is a 32-bit field, so it takes two words: this is its high half.
        U16(0);
        U16(120);
        // The length is written as given and not compared with the data that follows, which lets a
        // test claim four bytes and supply two.
        U16(length);
        return *this;
    }
    // The owner is the root name, a single zero byte, so the record takes 1 + 10 + 4 = 15 bytes.
    // The parser takes the address although the owner says nothing about the service.
    Message& A(std::initializer_list<std::uint8_t> address)
    {
        Raw({0}).Fields(1, 4);
        return Raw(address);
    }
    // Returns a copy, so a message can be asked for its bytes more than once, as the oversized
    // name below is.
    Bytes Done() const { return m_bytes; }
    std::size_t Size() const { return m_bytes.size(); }

private:
    void U16(std::uint16_t v)
    {
        // High byte first, as DNS wants it: 0x8400 becomes 0x84, 0x00.
        m_bytes.push_back(static_cast<std::uint8_t>(v >> 8));
        m_bytes.push_back(static_cast<std::uint8_t>(v));
    }

    Bytes m_bytes;
};

// A response with one PTR answer for the service and the given additional records.
Message PtrResponse(std::uint16_t flags, std::uint16_t ns, std::uint16_t ar)
{
    Message m;
    // The record's data is a pointer to offset 12, its own owner name. The ns and ar arguments
    // only set header counts; the caller appends the additional records that ar promises.
    m.Header(flags, 0, 1, ns, ar).Service().Fields(12, 2).Raw({0xC0, 0x0C});
    return m;
}

TEST(MdnsMessage, TheQueryIsOnePtrQuestionForTheServiceInTheStandardForm)
{
    Vt::Lib::NativeBuffer buffer(1500);
    MdnsMessage::MakeQuery(buffer, cService);
    const Bytes expected{
        0,  0,   0,   0,   0,   1,   0,   0,   0,   0,   0,   0,   // id, flags, one question
        11, '_', 'V', 'a', 'n', 't', 'r', 'e', 'l', '-', 'c', 'o', //
        4,  '_', 'u', 'd', 'p', 5,   'l', 'o', 'c', 'a', 'l', 0,   //
        0,  12,  0,   1,                                           // PTR, IN without the unicast bit
    };
    const auto data = buffer.Data();
    // The comparison covers the length too: exactly 40 of the buffer's 1500 bytes may be filled.
    EXPECT_EQ(Bytes(data.begin(), data.end()), expected);
}

TEST(MdnsMessage, FindsTheFirstAddressOfResponsesBuiltByDnsPython)
{
    struct Case
    {
        const char* name;
        const Bytes& datagram;
        std::optional<std::uint32_t> expected;
    };
    const std::vector<Case> cases{
        {"PTR, SRV, TXT, AAAA, A", kFullResponse, Ip("198.18.7.21")},
        {"answer owner compressed to the question", kWithQuestion, Ip("198.18.7.21")},
        {"two A records: the first one", kTwoAddresses, Ip("198.18.7.21")},
        {"no A record", kNoAddress, std::nullopt},
        {"another service", kOtherService, std::nullopt},
        {"authority records", kAuthority, std::nullopt},
    };
    for (const auto& c : cases)
    {
        EXPECT_EQ(Parse(c.datagram), c.expected) << c.name;
    }
}

TEST(MdnsMessage, DropsEveryTruncationOfAResponse)
{
    // Without this check the loop below would also pass for a parser that rejects everything.
    ASSERT_TRUE(Parse(kFullResponse));
    for (std::size_t length = 0; length < kFullResponse.size(); ++length)
    {
        const Bytes cut(kFullResponse.begin(), kFullResponse.begin() + static_cast<std::ptrdiff_t>(length));
        EXPECT_FALSE(Parse(cut)) << "cut to " << length << " bytes";
    }
}

TEST(MdnsMessage, TakesOnlyAuthoritativeResponsesWithAnswersAndAdditionals)
{
    // The accepted baseline: 0x8400 is the response bit plus the authoritative bit. The cases
    // below vary it, so their rejection can be put down to what each one changes.
    const Bytes good = PtrResponse(0x8400, 0, 1).A({198, 18, 7, 21}).Done();
    ASSERT_EQ(Parse(good), Ip("198.18.7.21"));
    struct Case
    {
        const char* name;
        Bytes datagram;
    };
    // An authority count of 0x100 has a zero low byte, so it catches a check that reads only that
    // byte. In "no additionals" the A record's bytes are present but the count is zero, so the
    // count decides. The service name must match in case as well.
    const std::vector<Case> cases{
        {"not authoritative", PtrResponse(0x8000, 0, 1).A({198, 18, 7, 21}).Done()},
        {"a query", PtrResponse(0x0000, 0, 1).A({198, 18, 7, 21}).Done()},
        {"truncated bit", PtrResponse(0x8600, 0, 1).A({198, 18, 7, 21}).Done()},
        {"an error code", PtrResponse(0x8403, 0, 1).A({198, 18, 7, 21}).Done()},
        {"authority count", PtrResponse(0x8400, 1, 1).A({198, 18, 7, 21}).Done()},
        {"authority count high byte", PtrResponse(0x8400, 0x100, 1).A({198, 18, 7, 21}).Done()},
        {"no additionals", PtrResponse(0x8400, 0, 0).A({198, 18, 7, 21}).Done()},
        {"no answers", Message().Header(0x8400, 0, 0, 0, 1).A({198, 18, 7, 21}).Done()},
        {"A of 0.0.0.0", PtrResponse(0x8400, 0, 1).A({0, 0, 0, 0}).Done()},
        {"A of 255.255.255.255", PtrResponse(0x8400, 0, 1).A({255, 255, 255, 255}).Done()},
        {"service in other case", Message()
                                      .Header(0x8400, 0, 1, 0, 1)
                                      .Name({"_vantrel-co", "_udp", "local"})
                                      .Fields(12, 2)
                                      .Raw({0xC0, 0x0C})
                                      .A({198, 18, 7, 21})
                                      .Done()},
        {"A record cut short", PtrResponse(0x8400, 0, 1).Raw({0}).Fields(1, 4).Raw({198, 18}).Done()},
        {"six bytes only", {0, 0, 0x84, 0, 0, 0}},
    };
    for (const auto& c : cases)
    {
        EXPECT_FALSE(Parse(c.datagram)) << c.name;
    }
}

// The A record of 6 bytes must be passed over, not read as 1.2.3.4. The PTR data points at offset
// 12, which here holds "other", so the service is recognised by the answer's owner name and not by
// what the PTR refers to.
TEST(MdnsMessage, SkipsOtherAnswersAndAdditionalsByTheirLength)
{
    // An answer of another type before the PTR, and an AAAA and an A of 16 bytes before the A.
    const Bytes datagram = Message()
                               .Header(0x8400, 0, 2, 0, 3)
                               .Name({"other"})
                               .Fields(16, 3)
                               .Raw({2, 'h', 'i'})
                               .Service()
                               .Fields(12, 2)
                               .Raw({0xC0, 0x0C})
                               .Raw({0})
                               .Fields(28, 16)
                               .Raw({0xfd, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1})
                               .Raw({0})
                               .Fields(1, 6)
                               .Raw({1, 2, 3, 4, 5, 6})
                               .A({198, 18, 7, 30})
                               .Done();
    EXPECT_EQ(Parse(datagram), Ip("198.18.7.30"));
}

TEST(MdnsMessage, ANameLoopEndsAfterTenStepsAndMatchesNothing)
{
    // The PTR answer's owner name points at itself.
    const Bytes selfPointer = Message()
                                  .Header(0x8400, 0, 1, 0, 1)
                                  .Raw({0xC0, 0x0C})
                                  .Fields(12, 2)
                                  .Raw({0xC0, 0x0C})
                                  .A({198, 18, 7, 21})
                                  .Done();
    // Each of the ten steps follows the pointer back to offset 12 and adds no text, so the result
    // is empty and no exception is thrown.
    EXPECT_EQ(MdnsMessage::GetFullString(selfPointer, 12), "");
    EXPECT_FALSE(Parse(selfPointer));

    // A label and a pointer back to it: five labels in ten steps, then the text so far.
    const Bytes labelLoop = Message()
                                .Header(0x8400, 0, 1, 0, 1)
                                .Raw({11})
                                .Raw({'_', 'V', 'a', 'n', 't', 'r', 'e', 'l', '-', 'c', 'o'})
                                .Raw({0xC0, 0x0C})
                                .Fields(12, 2)
                                .Raw({0xC0, 0x0C})
                                .A({198, 18, 7, 21})
                                .Done();
    // Label and pointer alternate, so ten steps add the label five times, each with its dot. The
    // text begins like the service name, but only the whole name counts as a match.
    EXPECT_EQ(MdnsMessage::GetFullString(labelLoop, 12),
              "_Vantrel-co._Vantrel-co._Vantrel-co._Vantrel-co._Vantrel-co.");
    EXPECT_FALSE(Parse(labelLoop));
}

TEST(MdnsMessage, NamesAreReadWithinTheDatagramAndTheLengthLimit)
{
    // A label that claims more bytes than the datagram has left.
    const Bytes longLabel = Message().Header(0x8400, 0, 1, 0, 1).Raw({40, 'a', 'b'}).Done();
    // The label claims 40 bytes where two are left. Both readers throw, and Parse turns the same
    // damage into an empty result.
    EXPECT_THROW(MdnsMessage::GetFullString(longLabel, 12), std::out_of_range);
    EXPECT_THROW(MdnsMessage::SkipText(longLabel, 12), std::out_of_range);
    EXPECT_FALSE(Parse(longLabel));

    // A pointer past the end.
    const Bytes farPointer = Message().Header(0x8400, 0, 1, 0, 1).Raw({0xC3, 0xFF}).Done();
    // 0xC3FF points at offset 0x3FF, or 1023, in a datagram of 14 bytes.
    EXPECT_THROW(MdnsMessage::GetFullString(farPointer, 12), std::out_of_range);

    // Nine labels of 63 bytes make 576 characters: more than a name may have.
    Message huge;
    huge.Header(0x8400, 0, 1, 0, 1);
    // Nine labels stay below the ten-step limit, so it is the length limit that has to stop this
    // name.
    for (int i = 0; i < 9; ++i)
    {
        huge.Raw({63});
        for (int j = 0; j < 63; ++j)
        {
            huge.Raw({'x'});
        }
    }
    huge.Raw({0}).Fields(12, 2).Raw({0xC0, 0x0C}).A({198, 18, 7, 21});
    EXPECT_THROW(MdnsMessage::GetFullString(huge.Done(), 12), std::length_error);
    EXPECT_FALSE(Parse(huge.Done()));

    // Any length byte above 63 is a pointer for SkipText, not only the two top bits.
    const Bytes oddPointer{64, 0, 99};
    // Read as a label, 64 would run far past these three bytes. Read as a pointer it takes two
    // bytes, and skipping ends at position 2.
    EXPECT_EQ(MdnsMessage::SkipText(oddPointer, 0), 2u);
}

} // namespace
} // namespace DiscoveryTests
