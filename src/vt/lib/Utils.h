#pragma once
// Clamping, rounding to 32-bit words, copying and comparing runs of words and bytes, and the random
// identity of this controller. Offsets are in bytes; a range that does not lie wholly inside its
// span raises RangeError.
#include <cstddef>
#include <cstdint>
#include <span>
#include <type_traits>

namespace Vt::Lib
{

struct Utils final
{
    Utils() = delete;

    // One random value per run of the application: a signed 32-bit number from -2^31 up to
    // 2^31 - 2, held as its unsigned bit pattern. Drawn once, on first use; never stored.
    static std::uint32_t HardwareId();

    template <class T> static constexpr T CoerceMax(T val, std::type_identity_t<T> maxVal)
    {
        return val <= maxVal ? val : maxVal;
    }

    template <class T> static constexpr T CoerceMin(T val, std::type_identity_t<T> minVal)
    {
        return val < minVal ? minVal : val;
    }

    // The minimum is tested first.
    template <class T>
    static constexpr T Coerce(T val, std::type_identity_t<T> minVal, std::type_identity_t<T> maxVal)
    {
        if (val <= minVal)
        {
            return minVal;
        }
        return val >= maxVal ? maxVal : val;
    }

    // The same for enumeration values, by their underlying numbers.
    template <class E>
    requires std::is_enum_v<E>
    static constexpr E CoerceMaxE(E val, E maxVal)
    {
        using U = std::underlying_type_t<E>;
        return static_cast<E>(CoerceMax(static_cast<U>(val), static_cast<U>(maxVal)));
    }

    template <class E>
    requires std::is_enum_v<E>
    static constexpr E CoerceE(E val, E minVal, E maxVal)
    {
        using U = std::underlying_type_t<E>;
        return static_cast<E>(Coerce(static_cast<U>(val), static_cast<U>(minVal), static_cast<U>(maxVal)));
    }

    static constexpr std::uint32_t RoundUp4(std::uint32_t val) { return (val + 3u) & ~3u; }
    // The signed forms wrap at the top of their range like the unsigned one instead of overflowing.
    static constexpr std::int32_t RoundUp4(std::int32_t val)
    {
        return static_cast<std::int32_t>((static_cast<std::uint32_t>(val) + 3u) & ~3u);
    }
    static constexpr std::int64_t RoundUp4(std::int64_t val)
    {
        return static_cast<std::int64_t>((static_cast<std::uint64_t>(val) + 3u) & ~std::uint64_t{3});
    }
    static constexpr std::uint32_t NumWords32(std::uint32_t val)
    {
        return static_cast<std::uint32_t>((std::uint64_t{val} + 3u) / 4u);
    }
    static constexpr std::int32_t NumWords32(std::int32_t val)
    {
        return static_cast<std::int32_t>((std::int64_t{val} + 3) / 4);
    }

    // numWords 32-bit words (their bytes unchanged) from src at srcOffset to dst at dstOffset.
    static void CopyWords(std::span<std::uint8_t> dst, std::size_t dstOffset,
                          std::span<const std::uint8_t> src, std::size_t srcOffset, std::size_t numWords);
    // All whole words of src to the start of dst.
    static void CopyWords(std::span<std::uint8_t> dst, std::span<const std::uint8_t> src);
    static void CopyWords(std::span<std::uint32_t> dst, std::span<const std::uint32_t> src,
                          std::size_t numWords);

    static bool CompareWords(std::span<const std::uint8_t> arr1, std::size_t offset1,
                             std::span<const std::uint8_t> arr2, std::size_t offset2, std::size_t numWords);
    static bool CompareWords(std::span<const std::uint8_t> arr1, std::span<const std::uint8_t> arr2,
                             std::size_t numWords);
    static bool CompareBytes(std::span<const std::uint8_t> arr1, std::span<const std::uint8_t> arr2,
                             std::size_t numBytes);

    // The copies that report whether any unit of the destination changed.
    static bool CopyWordsIfDifferent(std::span<std::uint8_t> dst, std::size_t dstOffset,
                                     std::span<const std::uint8_t> src, std::size_t srcOffset,
                                     std::size_t numWords);
    static bool CopyWordsIfDifferent(std::span<std::uint8_t> dst, std::size_t dstOffset,
                                     std::span<const std::uint8_t> src, std::size_t numWords);
    // numHalfWords counts 16-bit units.
    static bool CopyHalfWordsIfDifferent(std::span<std::uint8_t> dst, std::size_t dstOffset,
                                         std::span<const std::uint8_t> src, std::size_t numHalfWords);
    static bool CopyBytesIfDifferent(std::span<std::uint8_t> dst, std::size_t dstOffset,
                                     std::span<const std::uint8_t> src, std::size_t numBytes);
    // The count is the length of src.
    static bool CopyBytesIfDifferent(std::span<std::uint8_t> dst, std::size_t dstOffset,
                                     std::span<const std::uint8_t> src);
};

} // namespace Vt::Lib
