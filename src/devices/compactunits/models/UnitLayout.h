#pragma once
// What tells one compact unit model from another, as data: its command ids, the layout of its
// Ui report with the event code of each group, its LED field and its report count. Each model's
// DeviceDefs holds one (Layout); the design's code reads nothing else of the model.
#include <array>
#include <cstddef>
#include <cstdint>

namespace Devices::CompactUnits::Models
{

// The id of each command a model has; 0 where the model has no such command (nothing is sent).
struct CommandIds
{
    std::uint8_t micGain = 0;
    std::uint8_t phantom = 0;
    std::uint8_t compressor = 0;
    std::uint8_t potVolume = 0;
    std::uint8_t potPan = 0;
    std::uint8_t button = 0;
    std::uint8_t buttonMode = 0;
    std::uint8_t pgmMuteEnable = 0;
    std::uint8_t buttonLink = 0;
    std::uint8_t potMode = 0;
    std::uint8_t micGainLock = 0;
    std::uint8_t phantomLock = 0;
    std::uint8_t auxDim = 0;
    // The five microphone commands go out as {id, byte, u16 0} (the same four bytes).
    bool micCommandsAsByteAndWord = false;
};

// A field of the Ui report packing one group of bits per index (button b, pot p): index i in
// bits i * bitsPerIndex and up of the little-endian word of `width` bytes at `offset`.
struct BitField
{
    std::uint8_t offset = 0;
    std::uint8_t width = 0; // 0: the model has no such field
    std::uint8_t bitsPerIndex = 1;
    std::uint8_t count = 0;
    std::int32_t code = -1; // raised by a local change
};

// One byte per pot: pot p (firstPot <= p < firstPot + count) at offset + (p - firstPot) * stride.
struct ByteRun
{
    std::uint8_t offset = 0;
    std::uint8_t stride = 1;
    std::uint8_t firstPot = 0;
    std::uint8_t count = 0;
    std::int32_t code = -1;
};

// A run of the Ui report compared as one group when a report or a preset is applied: when any
// of its bytes differs, all are taken and its codes raised, the first then the second.
struct ReportGroup
{
    std::uint8_t offset = 0;
    std::uint8_t length = 0;
    std::int32_t code = -1;
    std::int32_t secondCode = -1; // -1: none
};

// What the one bit per button of the Ui report means, if the model has it.
enum class ButtonBits : std::uint8_t
{
    None,
    PgmMuteEnables, // Vennic: the button mutes the PGM output
    ButtonLinks,    // Ostrel: the button is linked
};

struct UiLayout
{
    std::uint32_t size = 0; // bytes of the report and of its preset image
    BitField buttonModes;   // 4 bits per button, a ButtonModeEx value
    BitField potModes;      // 2 bits per pot: 0 unlimited, 1 limited
    ButtonBits buttonBitsKind = ButtonBits::None;
    BitField buttonBits;
    ByteRun volumes;
    ByteRun pans;                // signed bytes
    std::int32_t dimOffset = -1; // Brennic's aux dim amount; -1: none
    std::int32_t dimCode = -1;
    // Applying a report or preset: the groups in the order they are compared.
    std::array<ReportGroup, 5> groups{};
    std::size_t numGroups = 0;
    // The codes ForceUpdate raises, in order.
    std::array<std::int32_t, 5> forceCodes{};
    std::size_t numForceCodes = 0;
};

struct UnitLayout
{
    CommandIds commands;
    UiLayout ui;
    std::uint32_t ledWidth = 1;      // bytes of the status's LED field at offset 20
    std::int32_t numReportTypes = 2; // the model's own report types (Ui, Mic[, Alerts])
};

} // namespace Devices::CompactUnits::Models
