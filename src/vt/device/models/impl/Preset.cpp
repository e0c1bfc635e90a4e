/*
 * Splits raw preset data into its parts, copies out the selected ones, and reads or writes the
 * stored record. Counting, testing and selecting all go through WalkParts, so they agree on what a
 * valid sequence is. A record is read through ReadRecord, whose data stays in the reader's buffer
 * until RestoreFrom copies it. Malformed data ends in InvalidDataError, while a selection that
 * picks nothing gives an empty optional.
 */
#include "vt/device/models/impl/Preset.h"

#include "vt/device/models/InvalidDataError.h"
#include "vt/device/models/protocol/Presets.h"
#include "vt/device/models/protocol/raw/BlockHeader.h"
#include "vt/lib/Logger.h"
#include "vt/lib/NativeReader.h"
#include "vt/lib/NativeWriter.h"

namespace Vt::Device::Models::Impl
{

namespace Raw = Protocol::Raw;

namespace
{

struct PartSpan
{
    std::size_t offset;
    std::size_t size;
};

// Walks the parts of data; calls visit(index, part) for each. Returns the number of parts.
template <typename Visit> std::int32_t WalkParts(std::span<const std::uint8_t> data, Visit visit)
{
    // Each part is checked to fit before position moves past it, so position never exceeds the
    // size and the subtractions below cannot wrap. Empty data gives 0 parts without an error.
    std::size_t position = 0;
    std::int32_t index = 0;
    while (position < data.size())
    {
        if (data.size() - position < Raw::BlockHeader::Size)
            throw InvalidDataError("Preset part header is truncated");
        const auto header = Raw::BlockHeader::Read(data.subspan(position, Raw::BlockHeader::Size));
        if (header.payloadLengthWords == 0)
            throw InvalidDataError("Preset part has no payload");
        const std::size_t size = Raw::BlockHeader::Size + header.PayloadSize();
        if (size > data.size() - position)
            throw InvalidDataError("Preset part runs past the end of the data");
        // The visitor runs before the later parts are checked, so it may have seen some parts of
        // data that then throws. Whatever it collects counts only once the walk has returned.
        visit(index, PartSpan{position, size});
        position += size;
        ++index;
    }
    return index;
}

std::uint32_t LowBits(std::int32_t count)
{
    // Shifting a 32-bit value by 32 is undefined, so the full mask is given directly. A count of 3
    // gives 8 - 1 = 7, the lowest three bits.
    return count >= 32 ? 0xFFFFFFFFu : (1u << count) - 1u;
}

std::uint32_t ReadLength(Vt::Lib::NativeReader& reader, const char* what)
{
    bool ok = false;
    const auto length = reader.ConsumeAs<std::uint32_t>(ok);
    if (!ok)
        throw InvalidDataError(std::string("Preset record ends before its ") + what + " length");
    if (length > reader.UnconsumedSize())
        throw InvalidDataError(std::string("Preset record ") + what + " runs past the end");
    return length;
}

} // namespace

Preset::Preset(std::string name, std::optional<std::vector<std::uint8_t>> data)
    : m_rawData(std::move(data)), m_name(std::move(name))
{
}

std::int32_t Preset::CountParts(std::span<const std::uint8_t> data)
{
    return WalkParts(data, [](std::int32_t, PartSpan) {});
}

bool Preset::ReadsAsParts(std::span<const std::uint8_t> data)
{
    if (data.empty())
        return false;
    try
    {
        CountParts(data);
        return true;
    }
    catch (const InvalidDataError&)
    {
        // Only InvalidDataError means "not parts"; any other exception goes on to the caller.
        return false;
    }
}

bool Preset::HasParts() const
{
    return m_rawData && ReadsAsParts(*m_rawData);
}

std::optional<std::vector<std::uint8_t>> Preset::GetSelectedParts(std::uint32_t selection,
                                                                  std::int32_t numParts) const
{
    // A count out of range is the caller's error and not bad data, hence another exception type:
    // PresetIo::ApplyPreset does not turn this one into a faulted task.
    if (numParts < 0 || numParts > Protocol::Presets::cMaxPresetParts)
        throw std::invalid_argument("numParts");
    if (!m_rawData || m_rawData->empty())
        return std::nullopt;
    // With a known count, bits beyond the last part are dropped: 3 parts turn a selection of 0xFF
    // into 7. A count of 0 means unknown and also skips the comparison after the walk.
    if (numParts != 0)
        selection &= LowBits(numParts);
    if (selection == 0)
        return std::nullopt;

    const std::span<const std::uint8_t> data(*m_rawData);
    std::vector<PartSpan> selected;
    const std::int32_t found = WalkParts(data,
                                         [&](std::int32_t index, PartSpan part)
                                         {
                                             // The limit keeps the shift defined. Parts from index
                                             // 32 on cannot be selected but still count towards
                                             // the total.
                                             if (index < 32 && (selection & (1u << index)) != 0)
                                                 selected.push_back(part);
                                         });
    if (numParts != 0 && found != numParts)
        throw InvalidDataError("Preset holds " + std::to_string(found) + " parts, not " +
                               std::to_string(numParts));
    // With numParts 0 only the bits of parts that exist count, which the walk already did.
    if (selected.empty())
        return std::nullopt;

    std::size_t total = 0;
    for (const auto& part : selected)
        total += part.size;
    std::vector<std::uint8_t> result;
    result.reserve(total);
    // Parts are copied with their headers and in their stored order, so the result is again a
    // valid sequence of parts.
    for (const auto& part : selected)
        result.insert(result.end(), data.begin() + static_cast<std::ptrdiff_t>(part.offset),
                      data.begin() + static_cast<std::ptrdiff_t>(part.offset + part.size));
    return result;
}

bool Preset::ConvertFrom(std::uint32_t, std::uint32_t, Vt::Lib::NativeReader&)
{
    Vt::Lib::Logger::Log("Preset could not be converted");
    return false;
}

Preset::Record Preset::ReadRecord(Vt::Lib::NativeReader& reader)
{
    const std::uint32_t nameLength = ReadLength(reader, "name");
    if (nameLength > cMaxNameBytes)
        throw InvalidDataError("Preset name is too long");
    bool ok = false;
    const auto nameBytes = reader.Consume(nameLength, ok);
    std::string name(nameBytes.begin(), nameBytes.end());
    const std::uint32_t dataLength = ReadLength(reader, "data");
    return {std::move(name), reader.Consume(dataLength, ok)};
}

void Preset::RestoreFrom(Vt::Lib::NativeReader& reader)
{
    // The whole record is read into a local first, so an exception comes before either member
    // changes.
    auto record = ReadRecord(reader);
    m_name = std::move(record.name);
    // A stored length of 0 comes back as no data, so an empty vector and absent data are the same
    // after storing and restoring.
    if (record.data.empty() || record.data.size() > cMaxDataSize)
        m_rawData.reset();
    else
        m_rawData.emplace(record.data.begin(), record.data.end());
}

std::uint32_t Preset::RecordSize() const
{
    // The 8 is the two length fields of 4 bytes: a 5-byte name with 20 bytes of data takes 33
    // bytes. Keep it in step with StoreTo.
    return static_cast<std::uint32_t>(8 + m_name.size() + (m_rawData ? m_rawData->size() : 0));
}

void Preset::StoreTo(Vt::Lib::NativeWriter& writer) const
{
    writer.Write(static_cast<std::uint32_t>(m_name.size()));
    writer.Write(
        std::span<const std::uint8_t>(reinterpret_cast<const std::uint8_t*>(m_name.data()), m_name.size()));
    if (!m_rawData)
    {
        writer.Write(std::uint32_t{0});
        return;
    }
    writer.Write(static_cast<std::uint32_t>(m_rawData->size()));
    writer.Write(std::span<const std::uint8_t>(*m_rawData));
}

} // namespace Vt::Device::Models::Impl
