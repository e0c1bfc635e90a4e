#pragma once
// A Solvane preset: the framework's, and the conversion of the records older program versions
// stored. Their payloads are told apart by their length: 4096 bytes (2.7.1), 4128 (2.7.2), 4164
// (2.8.0) and 6212 (2.9.0), each a fixed layout of the device's settings that becomes the 13
// blocks of today's data; a payload that already is 13 blocks is taken as it is. The older
// versions held the converter filters but no sample rate or clock source choice: a converted
// device-settings block marks both as not held, and the device fills in the unit's own choices
// when it applies the preset (WithUnitChoices), so the preset leaves them as they are.
#include "vt/device/models/impl/Preset.h"

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

namespace Devices::Solvane::Models::Impl
{

class Preset final : public Vt::Device::Models::Impl::Preset
{
public:
    // The bounds of a payload that can be converted, and of what a conversion makes.
    static constexpr std::uint32_t cMinResultSize = 3924;
    static constexpr std::uint32_t cMaxResultSize = 6292;
    static constexpr std::uint32_t cBufferSize = 6304;
    static constexpr std::uint32_t cNumBlocks = 13;
    // A device-settings choice (sample rate, clock source) the preset does not hold.
    static constexpr std::uint8_t cChoiceNotHeld = 0xFF;

    // A record of an older version: {u32 name length, name, u32 data length, data}. Storage 7 or
    // 8 with preset version 1 is read as today's record. A payload that cannot be converted
    // logs "Preset could not be converted" and gives false, the record read past; a length that
    // runs past the bytes left, or a name above the store's limit, throws InvalidDataError
    // before anything is read, as the framework's record reader does.
    bool ConvertFrom(std::uint32_t storageVersion, std::uint32_t presetVersion,
                     Vt::Lib::NativeReader& reader) override;

    // Today's data for a stored payload; nothing when it is neither 13 blocks nor of a known
    // length.
    static std::optional<std::vector<std::uint8_t>> Convert(std::span<const std::uint8_t> payload);

    // Whether the payload is 13 blocks, each with a payload, that end exactly at its end.
    static bool IsCurrentFormat(std::span<const std::uint8_t> payload);

    // Preset data whose first block is the device settings with both choices not held: a copy
    // holding the unit's choices instead. Nothing for any other data.
    static std::optional<std::vector<std::uint8_t>> WithUnitChoices(std::span<const std::uint8_t> data,
                                                                    std::uint8_t srateChoice,
                                                                    std::uint8_t clockSourceChoice);
};

} // namespace Devices::Solvane::Models::Impl
