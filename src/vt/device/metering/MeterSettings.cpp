/*
 * Reads and writes three 32-bit integer settings through the application settings store, keeping
 * no copy of its own. Registration hands the store a default and a list of values for each key;
 * the getters ask the store again on every call, and the setters write through the ISetter their
 * caller supplies. Values pass both ways without a range check here.
 */
#include "vt/device/metering/MeterSettings.h"

#include "vt/common/Defs.h"

#include <vector>

namespace Vt::Device::Metering
{

using Vt::Common::Defs;
using Vt::Lib::AppSettings;

namespace
{

template <std::size_t N> std::vector<std::int32_t> Values(const std::array<std::int32_t, N>& values)
{
    return {values.begin(), values.end()};
}

} // namespace

void MeterSettings::Initialise(AppSettings::ISetter& setter)
{
    // Each key is registered as std::int32_t, the type its getter and setter also name, so a
    // change of type has to be made in all three places.
    setter.Initialise<std::int32_t>(cKeyRangeDb, Defs::DefaultMeterRangeDb, Values(Defs::MeterRangesDb));
    setter.Initialise<std::int32_t>(cKeyNumSegments, Defs::DefaultMeterSegments,
                                    Values(Defs::MeterSegmentNumbers));
    setter.Initialise<std::int32_t>(cKeyLineup, Defs::DefaultMeterLineupDb, Values(Defs::MeterLineupsDb));
}

std::int32_t MeterSettings::RangeDb()
{
    return AppSettings::Get<std::int32_t>(cKeyRangeDb);
}

std::int32_t MeterSettings::NumSegments()
{
    return AppSettings::Get<std::int32_t>(cKeyNumSegments);
}

std::int32_t MeterSettings::LineupDb()
{
    return AppSettings::Get<std::int32_t>(cKeyLineup);
}

void MeterSettings::SetRangeDb(std::int32_t value, AppSettings::ISetter& settings)
{
    settings.Set<std::int32_t>(cKeyRangeDb, value);
}

void MeterSettings::SetNumSegments(std::int32_t value, AppSettings::ISetter& settings)
{
    settings.Set<std::int32_t>(cKeyNumSegments, value);
}

void MeterSettings::SetLineupDb(std::int32_t value, AppSettings::ISetter& settings)
{
    settings.Set<std::int32_t>(cKeyLineup, value);
}

} // namespace Vt::Device::Metering
