/*
 * Takes a firmware file apart in two passes: first the fixed fields and the chain of elements are
 * checked against the file's length, then the elements are filtered by flash address. The first
 * check that fails ends the work with its code and no elements. Image data is copied and its
 * checksum computed only after the last check has passed.
 */
#include "vt/updater/models/DfuSe.h"

#include "vt/lib/ByteOrder.h"
#include "vt/lib/Crc.h"
#include "vt/updater/models/protocol/Defs.h"

#include <algorithm>

namespace Vt::Updater::Models
{

using Vt::Lib::ByteOrder;

namespace
{

// Offsets in the file.
constexpr std::size_t cImageSizeAt = 6;
constexpr std::size_t cNumTargetsAt = 10;
constexpr std::size_t cTargetSignatureAt = DfuSe::PrefixSize;
// 11 + 266 = 277; the element count follows at 281 and the first element at 285.
constexpr std::size_t cTargetSizeAt = DfuSe::PrefixSize + 266;
constexpr std::size_t cNumElementsAt = DfuSe::PrefixSize + 270;

// Remembers where an element's data lies in the file, so nothing is copied while a later check may
// still refuse it.
struct ElementAt
{
    std::uint32_t address;
    std::uint32_t size;
    std::size_t dataAt;
};

// The length is tested first, so the comparison cannot read past the end of the file.
bool Equal(std::span<const std::uint8_t> file, std::size_t at, std::span<const std::uint8_t> expected)
{
    return file.size() >= at + expected.size() &&
           std::equal(expected.begin(), expected.end(), file.begin() + at);
}

DfuSe::Result Refused(DfuSe::Check check)
{
    return {check, {}};
}

} // namespace

DfuSe::Result DfuSe::Load(std::span<const std::uint8_t> file, std::uint32_t flashBase,
                          std::uint32_t maxProgramSize)
{
    const std::uint64_t length = file.size();
    if (length <= MinLengthExcluded || length >= MaxLengthExcluded)
        return Refused(Check::FileLength);
    // From here on the file is longer than the prefixes: every fixed field lies inside it.
    if (!Equal(file, 0, Signature))
        return Refused(Check::Signature);
    if (!Equal(file, cTargetSignatureAt, TargetSignature))
        return Refused(Check::TargetSignature);
    // Widened to 64 bits so that adding the suffix to a stated size near 0xFFFFFFFF cannot wrap
    // round to a matching length. A file of 2048 bytes must state 2032 here and a target size of
    // 1747.
    const std::uint64_t imageSize = ByteOrder::LoadLe<std::uint32_t>(file, cImageSizeAt);
    if (length != imageSize + SuffixSize)
        return Refused(Check::ImageSize);
    const std::uint64_t targetSize = ByteOrder::LoadLe<std::uint32_t>(file, cTargetSizeAt);
    if (targetSize + ElementsOffset != imageSize)
        return Refused(Check::TargetSize);
    if (ByteOrder::LoadLe<std::uint8_t>(file, cNumTargetsAt) != 1)
        return Refused(Check::NumTargets);
    const std::uint32_t numElements = ByteOrder::LoadLe<std::uint32_t>(file, cNumElementsAt);
    if (numElements > MaxElements)
        return Refused(Check::NumElements);

    // Each element's head and data lie inside the target, and the last ends where it ends.
    const std::uint64_t end = ElementsOffset + targetSize;
    std::vector<ElementAt> all;
    std::uint64_t at = ElementsOffset;
    // An element at 285 with 100 data bytes has its data at 293 and the next head at 393. With no
    // elements the walk stays at 285 and is refused below, because the minimum file length forces
    // a target of at least 724 bytes.
    for (std::uint32_t i = 0; i < numElements; ++i)
    {
        if (at + ElementPrefixSize > end)
            return Refused(Check::ElementWalk);
        const auto address = ByteOrder::LoadLe<std::uint32_t>(file, at);
        const auto size = ByteOrder::LoadLe<std::uint32_t>(file, at + 4);
        const std::uint64_t dataAt = at + ElementPrefixSize;
        if (dataAt + size > end)
            return Refused(Check::ElementWalk);
        all.push_back({address, size, static_cast<std::size_t>(dataAt)});
        at = dataAt + size;
    }
    if (at != end)
        return Refused(Check::ElementWalk);

    const std::uint64_t windowEnd = std::uint64_t{flashBase} + maxProgramSize;
    std::vector<ElementAt> inside;
    // Elements that start outside the window are left out without refusing the file.
    for (const auto& element : all)
    {
        if (element.address >= flashBase && element.address < windowEnd)
            inside.push_back(element);
    }
    if (inside.empty())
        return Refused(Check::NoElementInWindow);
    std::uint64_t totalSize = 0;
    for (const auto& element : inside)
    {
        // An element starting at 0x080FFFFC in a window ending at 0x08100000 may hold 4 bytes at
        // most.
        if (std::uint64_t{element.address} + element.size > windowEnd)
            return Refused(Check::ElementPastWindow);
        if (element.size % 4 != 0)
            return Refused(Check::ElementNotWords);
        totalSize += element.size;
    }
    if (inside.size() > Protocol::Defs::MaxSections)
        return Refused(Check::TooManySections);
    if (totalSize == 0)
        return Refused(Check::NoData);

    Result result;
    result.elements.reserve(inside.size());
    for (const auto& element : inside)
    {
        const auto data = file.subspan(element.dataAt, element.size);
        ImageElement out;
        out.data.assign(data.begin(), data.end());
        out.section = {element.address, element.size, Vt::Lib::Crc::AppendCrcStm32(0xFFFFFFFF, data)};
        result.elements.push_back(std::move(out));
    }
    return result;
}

} // namespace Vt::Updater::Models
