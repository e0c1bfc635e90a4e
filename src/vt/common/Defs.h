/*
 * Collects compile-time limits, periods, storage marks, network defaults and meter choices under
 * one name. Units stand in the names where they matter, since some periods are in milliseconds and
 * another is in seconds.
 */
#pragma once
// Constants shared by several parts of the application.
#include <array>
#include <cstdint>
#include <string_view>

namespace Vt::Common
{

struct Defs
{
    // Serves as a scope for constants, so no object can be made.
    Defs() = delete;

    static constexpr std::uint32_t MaxStringLength = 250;
    static constexpr std::uint32_t MaxProductPresets = 1000;
    static constexpr std::uint32_t UiUpdatePeriodMs = 100;
    static constexpr std::uint32_t RepeatButtonPeriodMs = 500;
    // The product directory, relative to the firmware base URL (a setting, see Vt::Products).
    static constexpr std::string_view DirFile = "updater/dir.txt";
    static constexpr std::uint32_t NetworkRefreshTimeSeconds = 5;
    static constexpr std::uint32_t MaxDevices = 256;
    static constexpr std::string_view LocalStorageStamp = "VantrelController";
    static constexpr std::uint32_t LocalStorageVersion = 9;
    static constexpr std::string_view DefaultMulticastIp = "239.254.50.123";
    // Text like the address: joined by a colon, the two have the form that Endpoint::Parse reads.
    static constexpr std::string_view DefaultMulticastPort = "6111";
    // The three meter defaults also occur in the lists below: 10 is the fourth segment number, -18
    // the fifth lineup and 60 the second range.
    static constexpr std::int32_t DefaultMeterSegments = 10;
    static constexpr std::int32_t DefaultMeterLineupDb = -18;
    static constexpr std::int32_t DefaultMeterRangeDb = 60;
    static constexpr std::array<std::int32_t, 7> MeterLineupsDb{-3, -6, -10, -12, -18, -20, -24};
    static constexpr std::array<std::int32_t, 3> MeterRangesDb{40, 60, 80};
    static constexpr std::array<std::int32_t, 7> MeterSegmentNumbers{4, 6, 8, 10, 12, 14, 16};
};

} // namespace Vt::Common
