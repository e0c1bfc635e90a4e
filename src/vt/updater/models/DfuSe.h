#pragma once
// The DfuSe file of one product's firmware, checked strictly before anything of it is used: a
// prefix, exactly one target of alternate setting 0 with at most 9 elements, the 16-byte DFU
// suffix (its contents are not examined). Of the elements those inside the product's flash
// window are kept, each with its word-wise checksum. Every field is read at its offset with its
// bounds checked; every sum of offsets and sizes is taken in 64 bits.
#include "vt/updater/models/ImageElement.h"

#include <array>
#include <cstdint>
#include <span>
#include <vector>

namespace Vt::Updater::Models
{

class DfuSe
{
public:
    DfuSe() = delete;

    static constexpr std::uint32_t PrefixSize = 11;
    static constexpr std::uint32_t TargetPrefixSize = 274;
    static constexpr std::uint32_t ElementPrefixSize = 8;
    static constexpr std::uint32_t SuffixSize = 16;
    // Where the elements of the single target start.
    static constexpr std::uint32_t ElementsOffset = PrefixSize + TargetPrefixSize;
    // "DfuSe" and the format version 1.
    static constexpr std::array<std::uint8_t, 6> Signature = {'D', 'f', 'u', 'S', 'e', 0x01};
    // "Target" and the alternate setting 0.
    static constexpr std::array<std::uint8_t, 7> TargetSignature = {'T', 'a', 'r', 'g', 'e', 't', 0x00};
    // What a well-formed suffix holds (not checked).
    static constexpr std::uint16_t DfuVersion = 282;
    static constexpr std::uint32_t DfuSignature = 0x10444655;
    // A file must be longer than the first and shorter than the second.
    static constexpr std::uint32_t MinLengthExcluded = 1024;
    static constexpr std::uint32_t MaxLengthExcluded = 0x80000;
    static constexpr std::uint32_t MaxElements = 9;

    // The check that refused a file, in the order they run; None for an accepted file.
    enum class Check
    {
        None,
        FileLength,        // 1024 < length < 524288
        Signature,         // "DfuSe", version 1
        TargetSignature,   // "Target", alternate setting 0
        ImageSize,         // imageSize = length - 16
        TargetSize,        // targetSize + 285 = imageSize
        NumTargets,        // exactly one target
        NumElements,       // at most 9 elements
        ElementWalk,       // the elements fill the target exactly
        NoElementInWindow, // at least one element starts inside the flash window
        ElementPastWindow, // every element that starts inside ends inside
        ElementNotWords,   // every element inside is whole 32-bit words
        TooManySections,   // at most MaxSections elements inside
        NoData,            // the elements inside hold at least one word
    };

    struct Result
    {
        Check failed = Check::None;
        // The elements inside the window, in file order; empty when a check failed.
        std::vector<ImageElement> elements;
    };

    // Checks the file and cuts out the elements of the window [flashBase, flashBase + size).
    static Result Load(std::span<const std::uint8_t> file, std::uint32_t flashBase,
                       std::uint32_t maxProgramSize);
};

} // namespace Vt::Updater::Models
