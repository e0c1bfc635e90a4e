/*
 * Checked copying and comparing of runs of bytes and words in caller-owned spans, and a random
 * number fixed for the process. The byte-span methods turn a unit count into bytes with Bytes, cut
 * both spans down with Range, and hand the pieces to Copy or Equal. Both ranges are checked before
 * a byte is written, so a call that raises RangeError leaves its destination as it was.
 */
#include "vt/lib/Utils.h"

#include "vt/lib/RangeError.h"

#include <cstring>
#include <limits>
#include <random>

namespace Vt::Lib
{

namespace
{

// The second test subtracts instead of adding offset and size, because that sum could wrap round
// and pass. With 8 bytes, offset 6 and size 4, only 2 bytes remain and RangeError carries the
// given name. Offset 8 with size 0 is accepted and gives an empty span.
std::span<const std::uint8_t> Range(std::span<const std::uint8_t> bytes, std::size_t offset, std::size_t size,
                                    const char* name)
{
    if (offset > bytes.size() || size > bytes.size() - offset)
    {
        throw RangeError(name);
    }
    return bytes.subspan(offset, size);
}

std::span<std::uint8_t> Range(std::span<std::uint8_t> bytes, std::size_t offset, std::size_t size,
                              const char* name)
{
    if (offset > bytes.size() || size > bytes.size() - offset)
    {
        throw RangeError(name);
    }
    return bytes.subspan(offset, size);
}

// Dividing the limit first catches a product that would wrap to a small size and then pass Range.
// unitSize must not be 0; the callers here pass 2 or 4.
std::size_t Bytes(std::size_t units, std::size_t unitSize)
{
    if (units > std::numeric_limits<std::size_t>::max() / unitSize)
    {
        throw RangeError("count");
    }
    return units * unitSize;
}

// The caller must have made to at least as long as from. memmove allows the two to overlap, as
// when data is shifted within one buffer, and the empty test keeps a possibly null data pointer
// away from it.
void Copy(std::span<std::uint8_t> to, std::span<const std::uint8_t> from)
{
    if (!from.empty())
    {
        std::memmove(to.data(), from.data(), from.size());
    }
}

// Compares a.size() bytes without looking at the length of b, so both spans must be cut to the
// same length first. Two empty runs are equal.
bool Equal(std::span<const std::uint8_t> a, std::span<const std::uint8_t> b)
{
    return a.empty() || std::memcmp(a.data(), b.data(), a.size()) == 0;
}

// Returns true when the destination was changed. Equal content is not written again, so a false
// result also means that dst was not touched.
bool CopyIfDifferent(std::span<std::uint8_t> dst, std::size_t dstOffset, std::span<const std::uint8_t> src,
                     std::size_t srcOffset, std::size_t numBytes)
{
    const auto from = Range(src, srcOffset, numBytes, "srcOffset");
    const auto to = Range(dst, dstOffset, numBytes, "dstOffset");
    if (Equal(to, from))
    {
        return false;
    }
    Copy(to, from);
    return true;
}

} // namespace

std::uint32_t Utils::HardwareId()
{
    // A function-local static is initialised once even when several threads make the first call
    // together.
    static const std::uint32_t s_hardwareId = []
    {
        std::random_device device;
        std::mt19937 engine(device());
        // Both bounds of the distribution are inclusive, so the - 1 keeps 0x7FFFFFFF from being
        // drawn. A draw of -1 is returned as 0xFFFFFFFF.
        std::uniform_int_distribution<std::int32_t> draw(std::numeric_limits<std::int32_t>::min(),
                                                         std::numeric_limits<std::int32_t>::max() - 1);
        return static_cast<std::uint32_t>(draw(engine));
    }();
    return s_hardwareId;
}

void Utils::CopyWords(std::span<std::uint8_t> dst, std::size_t dstOffset, std::span<const std::uint8_t> src,
                      std::size_t srcOffset, std::size_t numWords)
{
    const std::size_t size = Bytes(numWords, 4);
    // The source is checked first, so when both ranges are bad the error names srcOffset.
    const auto from = Range(src, srcOffset, size, "srcOffset");
    Copy(Range(dst, dstOffset, size, "dstOffset"), from);
}

void Utils::CopyWords(std::span<std::uint8_t> dst, std::span<const std::uint8_t> src)
{
    // The division drops a trailing part word: 10 bytes in src give 2 words, so 8 bytes are copied
    // and dst needs room for just those.
    CopyWords(dst, 0, src, 0, src.size() / 4);
}

void Utils::CopyWords(std::span<std::uint32_t> dst, std::span<const std::uint32_t> src, std::size_t numWords)
{
    // Here the spans are counted in words, so numWords is compared with their sizes directly.
    // Passing this test also means the byte count below cannot overflow, since a span of that many
    // words exists.
    if (numWords > src.size() || numWords > dst.size())
    {
        throw RangeError("numWords");
    }
    if (numWords != 0)
    {
        std::memmove(dst.data(), src.data(), numWords * sizeof(std::uint32_t));
    }
}

bool Utils::CompareWords(std::span<const std::uint8_t> arr1, std::size_t offset1,
                         std::span<const std::uint8_t> arr2, std::size_t offset2, std::size_t numWords)
{
    const std::size_t size = Bytes(numWords, 4);
    return Equal(Range(arr1, offset1, size, "arrOffset"), Range(arr2, offset2, size, "dataOffset"));
}

bool Utils::CompareWords(std::span<const std::uint8_t> arr1, std::span<const std::uint8_t> arr2,
                         std::size_t numWords)
{
    return CompareWords(arr1, 0, arr2, 0, numWords);
}

bool Utils::CompareBytes(std::span<const std::uint8_t> arr1, std::span<const std::uint8_t> arr2,
                         std::size_t numBytes)
{
    return Equal(Range(arr1, 0, numBytes, "numBytes"), Range(arr2, 0, numBytes, "numBytes"));
}

bool Utils::CopyWordsIfDifferent(std::span<std::uint8_t> dst, std::size_t dstOffset,
                                 std::span<const std::uint8_t> src, std::size_t srcOffset,
                                 std::size_t numWords)
{
    return CopyIfDifferent(dst, dstOffset, src, srcOffset, Bytes(numWords, 4));
}

bool Utils::CopyWordsIfDifferent(std::span<std::uint8_t> dst, std::size_t dstOffset,
                                 std::span<const std::uint8_t> src, std::size_t numWords)
{
    return CopyIfDifferent(dst, dstOffset, src, 0, Bytes(numWords, 4));
}

bool Utils::CopyHalfWordsIfDifferent(std::span<std::uint8_t> dst, std::size_t dstOffset,
                                     std::span<const std::uint8_t> src, std::size_t numHalfWords)
{
    return CopyIfDifferent(dst, dstOffset, src, 0, Bytes(numHalfWords, 2));
}

bool Utils::CopyBytesIfDifferent(std::span<std::uint8_t> dst, std::size_t dstOffset,
                                 std::span<const std::uint8_t> src, std::size_t numBytes)
{
    return CopyIfDifferent(dst, dstOffset, src, 0, numBytes);
}

bool Utils::CopyBytesIfDifferent(std::span<std::uint8_t> dst, std::size_t dstOffset,
                                 std::span<const std::uint8_t> src)
{
    return CopyIfDifferent(dst, dstOffset, src, 0, src.size());
}

} // namespace Vt::Lib
