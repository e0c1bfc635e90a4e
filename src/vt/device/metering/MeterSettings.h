#pragma once
// The three application-wide settings that shape every level meter: the span of the scale in
// decibels, the number of segments and the line-up level.
#include "vt/lib/AppSettings.h"

#include <cstdint>
#include <string_view>

namespace Vt::Device::Metering
{

class MeterSettings
{
public:
    static constexpr std::string_view cKeyRangeDb = "meterRangeDb";
    static constexpr std::string_view cKeyNumSegments = "meterNumSegments";
    static constexpr std::string_view cKeyLineup = "meterLineup";

    MeterSettings() = delete;

    // Registers the three keys with their defaults and allowed values.
    static void Initialise(Vt::Lib::AppSettings::ISetter& setter);

    static std::int32_t RangeDb();
    static std::int32_t NumSegments();
    static std::int32_t LineupDb();

    static void SetRangeDb(std::int32_t value, Vt::Lib::AppSettings::ISetter& settings);
    static void SetNumSegments(std::int32_t value, Vt::Lib::AppSettings::ISetter& settings);
    static void SetLineupDb(std::int32_t value, Vt::Lib::AppSettings::ISetter& settings);
};

} // namespace Vt::Device::Metering
