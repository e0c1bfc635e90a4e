// The digests against the published test vectors: a preset export's check and a shortened
// file name must come out the same on every machine.
#include "platform/Md5.h"
#include "platform/Sha256.h"

#include <gtest/gtest.h>

#include <span>
#include <string>

namespace
{

// Takes any range of bytes and writes the high half first, in lower case like the expected
// strings: 0xd4 gives 'd' (13), then '4'.
template <typename Digest> std::string Hex(const Digest& digest)
{
    constexpr char cHex[] = "0123456789abcdef";
    std::string hex;
    for (const std::uint8_t byte : digest)
    {
        hex += cHex[byte >> 4];
        hex += cHex[byte & 0x0F];
    }
    return hex;
}

// A view into the string, which must outlive it.
std::span<const std::uint8_t> Bytes(const std::string& text)
{
    return {reinterpret_cast<const std::uint8_t*>(text.data()), text.size()};
}

TEST(Digest, MatchesThePublishedVectors)
{
    struct Case
    {
        std::string text;
        const char* md5;
        const char* sha256;
    };
    // The third text is 56 bytes long. With the padding byte and the 8-byte length that makes 65,
    // one more than a 64-byte block, so the padding spills into a second block; the shorter texts
    // need just one.
    const Case cases[] = {
        {"", "d41d8cd98f00b204e9800998ecf8427e",
         "e3b0c44298fc1c149afbf4c8996fb92427ae41e4649b934ca495991b7852b855"},
        {"abc", "900150983cd24fb0d6963f7d28e17f72",
         "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad"},
        {"abcdbcdecdefdefgefghfghighijhijkijkljklmklmnlmnomnopnopq", "8215ef0796a20bcaaae116d3876c664a",
         "248d6a61d20638b8e5c026930c3e6039a33ce45964ff2167f6ecedd419db06c1"},
    };
    for (const Case& c : cases)
    {
        EXPECT_EQ(Hex(Platform::Md5::Compute(Bytes(c.text))), c.md5) << '"' << c.text << '"';
        EXPECT_EQ(Hex(Platform::Sha256::Compute(Bytes(c.text))), c.sha256) << '"' << c.text << '"';
    }
}

} // namespace
