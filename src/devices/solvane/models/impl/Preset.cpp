/*
 * Turns stored preset payloads into today's 13-block data. Convert first tests whether the payload
 * already is a chain of blocks, then looks its length up in the layout table and has ConvertLegacy
 * copy or rebuild each part as a block. ConvertFrom wraps this for a stored record and sets name
 * and data only after success. WithUnitChoices works on the result later, replacing the two choice
 * bytes a conversion leaves as not held.
 */
#include "devices/solvane/models/impl/Preset.h"

#include "devices/solvane/models/PresetType.h"
#include "vt/device/models/impl/BlockSerialiser.h"
#include "vt/device/models/impl/Utf8.h"
#include "vt/device/models/protocol/PresetType.h"
#include "vt/lib/ByteOrder.h"
#include "vt/lib/Logger.h"
#include "vt/lib/NativeReader.h"

#include <algorithm>
#include <array>
#include <string_view>

namespace Devices::Solvane::Models::Impl
{

namespace
{

using Vt::Device::Models::Impl::BlockSerialiser;
using Vt::Lib::ByteOrder;
using Bytes = std::span<const std::uint8_t>;

constexpr std::uint32_t cNumLabels = 27;
constexpr std::uint32_t cLabelField = 14;
constexpr std::uint32_t cNumChannelNames = 64;
constexpr std::uint32_t cChannelNameField = 32;
// The framework's reader of the channel-names block refuses a name of 32 bytes.
constexpr std::uint32_t cMaxChannelName = 31;
constexpr std::uint32_t cNumPots = 27;

// Where an older version kept each part of its payload.
struct Layout
{
    // The payload's exact length, which is the key by which Convert picks the layout. The other
    // numbers are byte offsets from the payload's start.
    std::uint32_t size;
    bool frontInputPairs; // 3 x {mode, gain} rather than 3 x 4 bytes
    std::uint32_t frontInputs;
    std::uint32_t labels;
    std::uint32_t potAssignments;
    std::uint32_t pots;
    std::uint32_t buttonLinks;
    std::uint32_t buttonModes;
    std::uint32_t buttonAssignments;
    std::uint32_t dcIo;
    std::uint32_t mixer;
    std::optional<std::uint32_t> alerter;      // 15 words
    std::optional<std::uint32_t> channelNames; // 64 fields of 32 bytes
};

// The two filter bytes lie at the same place in all four layouts, so they are not part of the
// table.
constexpr std::uint32_t cAdcFilterAt = 4;
constexpr std::uint32_t cDacFilterAt = 5;

// The device-settings block: its header, then adc, dac, sample rate choice, clock source choice.
constexpr std::size_t cDeviceBlockSize = 8;
constexpr std::size_t cSrateChoiceAt = 6;
constexpr std::size_t cClockSourceChoiceAt = 7;

// In the first three rows each part ends within the payload: in the first, the mixer at 2912 plus
// 1184 bytes ends at 4096. In the last row the 64 names from 4167 would end at 6215, past 6212, so
// the last name, at 6183, has 29 bytes present. FieldText allows for that; WriteCopy has no such
// allowance, so a new row must keep the copied parts inside its size.
constexpr std::array<Layout, 4> cLayouts{{
    {4096, true, 6, 12, 392, 1440, 1548, 1764, 1776, 2824, 2912, std::nullopt, std::nullopt},  // 2.7.1
    {4128, false, 8, 20, 400, 1448, 1556, 1772, 1784, 2832, 2920, std::nullopt, std::nullopt}, // 2.7.2
    {4164, false, 8, 20, 400, 1448, 1556, 1772, 1784, 2832, 2920, 4104, std::nullopt},         // 2.8.0
    {6212, false, 8, 20, 400, 1448, 1556, 1772, 1784, 2832, 2920, 4104, 4167},                 // 2.9.0
}};

// Sizes of the parts that are copied unchanged. Both assignment tables, for buttons and for pots,
// share one size.
constexpr std::uint32_t cMixerSize = 1184;
constexpr std::uint32_t cAssignmentsSize = 1048;
constexpr std::uint32_t cButtonModesSize = 12;
constexpr std::uint32_t cButtonLinksSize = 216;
constexpr std::uint32_t cDcIoSize = 88;
constexpr std::uint32_t cAlerterSize = 60;

// The bytes of a fixed-size text field before its first zero, at most `limit`; bytes past the
// payload count as zeros.
std::string_view FieldText(Bytes payload, std::size_t at, std::size_t field, std::size_t limit)
{
    const std::size_t end = std::min(at + field, payload.size());
    const Bytes bytes = at < end ? payload.subspan(at, end - at) : Bytes{};
    const auto zero = std::find(bytes.begin(), bytes.end(), 0);
    const std::size_t length = std::min<std::size_t>(static_cast<std::size_t>(zero - bytes.begin()), limit);
    return {reinterpret_cast<const char*>(bytes.data()), length};
}

// Copies one part as a block of its own. The caller must have matched the payload's length to the
// layout, as the range is not checked here.
void WriteCopy(BlockSerialiser& out, std::uint8_t type, Bytes payload, std::uint32_t at, std::uint32_t size)
{
    out.StartBlock(type).WriteBytes(payload.subspan(at, size));
    out.EndBlock();
}

void WriteChannelNames(BlockSerialiser& out, Bytes payload, const Layout& layout)
{
    auto& w =
        out.StartBlock(static_cast<std::uint8_t>(Vt::Device::Models::Protocol::PresetType::ChannelNames));
    // All 64 entries are written, each a length byte and the text. A layout without names gives 64
    // empty ones, so the block still has a payload and counts as one of the 13.
    for (std::uint32_t i = 0; i < cNumChannelNames; ++i)
    {
        std::string_view name;
        if (layout.channelNames)
        {
            name = FieldText(payload, *layout.channelNames + cChannelNameField * i, cChannelNameField,
                             cChannelNameField);
            // A name may fill its whole 32-byte field, one byte more than the reader takes. The
            // cut goes through the UTF-8 helper because a plain cut at 31 could split a character.
            name = name.substr(0, Vt::Device::Models::Impl::Utf8::PrefixLength(name, cMaxChannelName));
        }
        w.WriteU8(static_cast<std::uint8_t>(name.size()));
        w.WriteBytes(name);
    }
    out.EndBlock();
}

// An old pot entry has four bytes: the settings word, then volume and pan. Half 0 picks the first
// pair for the settings block, half 1 the second for the volumes block. With pots at 1440, the
// entry at index 2 has its settings at 1448 and its volume at 1450. Values are copied unclamped;
// PotsState brings volumes and pans into range when it reads the block.
void WritePots(BlockSerialiser& out, PresetType type, Bytes payload, const Layout& layout, std::uint32_t half)
{
    auto& w = out.StartBlock(static_cast<std::uint8_t>(type));
    for (std::uint32_t i = 0; i < cNumPots; ++i)
        w.WriteU16(ByteOrder::LoadLe<std::uint16_t>(payload, layout.pots + 4 * i + 2 * half));
    // Closes the block at 56 bytes, the one size PotsState accepts for the volumes.
    w.WriteU16(0);
    out.EndBlock();
}

void WriteLabels(BlockSerialiser& out, Bytes payload, const Layout& layout)
{
    auto& w = out.StartBlock(static_cast<std::uint8_t>(PresetType::Labels));
    for (std::uint32_t i = 0; i < cNumLabels; ++i)
    {
        // A label may use all 14 bytes of its field, since its length is written in front of it
        // and no closing zero is needed.
        const auto text = FieldText(payload, layout.labels + cLabelField * i, cLabelField, cLabelField);
        w.WriteU8(static_cast<std::uint8_t>(text.size()));
        w.WriteBytes(text);
    }
    out.EndBlock();
}

void WriteFrontInputs(BlockSerialiser& out, Bytes payload, const Layout& layout)
{
    auto& w = out.StartBlock(static_cast<std::uint8_t>(PresetType::FrontInputs));
    for (std::uint32_t v = 0; v < 3; ++v)
    {
        // Three gains, one per mode, then a flags byte with the mode in its low two bits.
        std::array<std::uint8_t, 4> record{};
        if (layout.frontInputPairs)
        {
            // {mode, gain}: the gain is the stored gain of its mode (line, microphone, phantom).
            const std::uint8_t mode = payload[layout.frontInputs + 2 * v];
            const std::uint8_t gain = payload[layout.frontInputs + 2 * v + 1];
            // Mode 2 with gain 30 becomes {0, 30, 0, 2}. Mode 0 or a mode above 3 has no gain
            // slot: its gain is dropped, and the check keeps the index inside the record.
            if (mode >= 1 && mode <= 3)
                record[mode - 1u] = gain;
            record[3] = static_cast<std::uint8_t>(mode & 3u);
        }
        else
        {
            const std::uint32_t at = layout.frontInputs + 4 * v;
            // The newer layouts already store this record; the top bit of the flags byte is
            // cleared on the way.
            record = {payload[at], payload[at + 1], payload[at + 2],
                      static_cast<std::uint8_t>(payload[at + 3] & 0x7Fu)};
        }
        w.WriteBytes(record);
    }
    out.EndBlock();
}

// Writes the 13 blocks that IsCurrentFormat counts, so adding or dropping one here means changing
// cNumBlocks too. The device block must stay first, because WithUnitChoices looks for the marked
// choices at the start of the data. Offsets are used unchecked, which relies on Convert having
// compared the payload's length with layout.size.
std::vector<std::uint8_t> ConvertLegacy(Bytes payload, const Layout& layout)
{
    BlockSerialiser out;
    auto& device =
        out.StartBlock(static_cast<std::uint8_t>(Vt::Device::Models::Protocol::PresetType::Device));
    device.WriteU8(payload[cAdcFilterAt]);
    device.WriteU8(payload[cDacFilterAt]);
    device.WriteU8(Preset::cChoiceNotHeld);
    device.WriteU8(Preset::cChoiceNotHeld);
    out.EndBlock();
    WriteChannelNames(out, payload, layout);
    WriteCopy(out, static_cast<std::uint8_t>(PresetType::Mixer), payload, layout.mixer, cMixerSize);
    WriteCopy(out, static_cast<std::uint8_t>(PresetType::ButtonAssignments), payload,
              layout.buttonAssignments, cAssignmentsSize);
    WriteCopy(out, static_cast<std::uint8_t>(PresetType::ButtonModes), payload, layout.buttonModes,
              cButtonModesSize);
    WriteCopy(out, static_cast<std::uint8_t>(PresetType::ButtonLinks), payload, layout.buttonLinks,
              cButtonLinksSize);
    WriteCopy(out, static_cast<std::uint8_t>(PresetType::PotAssignments), payload, layout.potAssignments,
              cAssignmentsSize);
    WritePots(out, PresetType::PotSettings, payload, layout, 0);
    WritePots(out, PresetType::Volumes, payload, layout, 1);
    WriteCopy(out, static_cast<std::uint8_t>(PresetType::DcIo), payload, layout.dcIo, cDcIoSize);
    WriteLabels(out, payload, layout);
    WriteFrontInputs(out, payload, layout);
    if (layout.alerter)
        WriteCopy(out, static_cast<std::uint8_t>(PresetType::Alerter), payload, *layout.alerter,
                  cAlerterSize);
    else
    {
        // Older layouts hold no alerter part; 60 zero bytes keep the block count at 13.
        out.StartBlock(static_cast<std::uint8_t>(PresetType::Alerter))
            .WriteBytes(std::array<std::uint8_t, cAlerterSize>{});
        out.EndBlock();
    }
    const auto data = out.GetData();
    return {data.begin(), data.end()};
}

} // namespace

// Walks the headers by their length word, which counts 4-byte words after the 4-byte header: a
// word count of 14 moves on by 60 bytes. Block types are not looked at.
bool Preset::IsCurrentFormat(std::span<const std::uint8_t> payload)
{
    if (payload.size() < cMinResultSize || payload.size() > cMaxResultSize)
        return false;
    std::size_t at = 0;
    std::uint32_t blocks = 0;
    while (at + 4 <= payload.size())
    {
        const std::uint16_t words = ByteOrder::LoadLe<std::uint16_t>(payload, at + 2);
        // A block without a payload ends the walk short of the end, so the payload is refused.
        if (words == 0)
            break;
        at += 4 + 4u * words;
        ++blocks;
    }
    // A length that runs past the end leaves the position beyond the size and fails here, as do
    // leftover bytes.
    return at == payload.size() && blocks == cNumBlocks;
}

std::optional<std::vector<std::uint8_t>> Preset::WithUnitChoices(std::span<const std::uint8_t> data,
                                                                 std::uint8_t srateChoice,
                                                                 std::uint8_t clockSourceChoice)
{
    // The size test comes first, as the later tests read up to byte 7. A length word of 1 means
    // the block holds just the four setting bytes. If either choice is held, the data is left
    // alone.
    if (data.size() < cDeviceBlockSize ||
        data[0] != static_cast<std::uint8_t>(Vt::Device::Models::Protocol::PresetType::Device) ||
        ByteOrder::LoadLe<std::uint16_t>(data, 2) != 1 || data[cSrateChoiceAt] != cChoiceNotHeld ||
        data[cClockSourceChoiceAt] != cChoiceNotHeld)
        return std::nullopt;
    std::vector<std::uint8_t> filled(data.begin(), data.end());
    filled[cSrateChoiceAt] = srateChoice;
    filled[cClockSourceChoiceAt] = clockSourceChoice;
    return filled;
}

std::optional<std::vector<std::uint8_t>> Preset::Convert(std::span<const std::uint8_t> payload)
{
    if (payload.size() < cMinResultSize || payload.size() > cMaxResultSize)
        return std::nullopt;
    // Tested before the lengths, because a 13-block payload may happen to be as long as one of the
    // old layouts.
    if (IsCurrentFormat(payload))
        return std::vector<std::uint8_t>(payload.begin(), payload.end());
    for (const Layout& layout : cLayouts)
        if (payload.size() == layout.size)
            return ConvertLegacy(payload, layout);
    return std::nullopt;
}

bool Preset::ConvertFrom(std::uint32_t storageVersion, std::uint32_t presetVersion,
                         Vt::Lib::NativeReader& reader)
{
    if ((storageVersion == 7 || storageVersion == 8) && presetVersion == 1)
    {
        RestoreFrom(reader);
        return true;
    }
    // A refused payload is read past too, so the records after it are read from their start.
    auto record = ReadRecord(reader);
    auto data = Convert(record.data);
    if (!data)
    {
        Vt::Lib::Logger::Log("Preset could not be converted");
        return false;
    }
    SetName(std::move(record.name));
    SetRawData(std::move(data));
    return true;
}

} // namespace Devices::Solvane::Models::Impl
