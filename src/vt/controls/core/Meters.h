#pragma once
// The process-wide meter scale: turns the metering settings (line-up, range, number of
// segments) into segment thresholds, labels, colour parts and the level-to-lit-segments table.
//
// Level bytes run from 0 to 255 in half-decibel steps, 255 being 0 dBFS. Thresholds are
// levels; index 0 is the top segment (0 dBFS), the last index the bottom one.
// UI thread only.
#include "vt/controls/core/MeterPart.h"
#include "vt/lib/Event.h"

#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace Vt::Controls
{

class Meters
{
public:
    static constexpr std::uint32_t cNumRedSegments = 1;
    static constexpr std::uint32_t cNumYellowSegments = 1;
    // Fewer segments cannot hold the top, the line-up and the bottom threshold apart.
    static constexpr std::int32_t cMinNumSegments = 4;

    Meters() = delete;

    // Rebuilds the whole scale, then raises OnChanged. A segment count below cMinNumSegments
    // is raised to it.
    static void Configure(std::int32_t lineupDb, std::int32_t rangeDb, std::int32_t numSegments);

    // dB of a level, 1 to 255 (255 -> 0, 254 and 253 -> -1, 1 -> -127); level 0 -> -128.
    static std::int32_t MeterLevelToDb(std::uint32_t level);
    static std::uint32_t DbToMeterLevel(std::int32_t db);

    // Lit segments at a level 0 to 255; a larger level throws std::out_of_range.
    static std::uint32_t GetNumSegmentsLit(std::uint32_t level);
    // Segments from the top down to the line-up (the line-up segment itself included).
    static std::uint32_t GetNumSegmentsAboveZero(std::uint32_t totalSegments);

    // The arrays stay valid until the next Configure.
    static const std::vector<std::uint32_t>& Thresholds();
    static const std::vector<std::string>& Labels();
    static std::uint32_t NumSegments();
    static std::int32_t LineupDb();
    static const std::array<std::uint32_t, cNumMeterParts>& ColourParts();
    static const std::array<float, cNumMeterParts>& ColourFractions();

    // Raised after every Configure; subscribing is safe from any thread.
    static const Vt::Lib::Event<>& OnChanged();
};

} // namespace Vt::Controls
