/*
 * Checks how stored meter settings become the scale that Meters uses. Metering configures the
 * scale at start and again when a meter setting really changes; the fixture logs the scale at each
 * change, so the log's length shows how often that happened. Start has to run before any setter is
 * used, while values meant to be found in storage go into the container before it.
 */
#include "vt/device/metering/Metering.h"
#include "support/MemorySettings.h"
#include "vt/controls/core/Meters.h"
#include "vt/device/metering/MeterSettings.h"

#include <gtest/gtest.h>

#include <tuple>
#include <vector>

namespace
{

using Vt::Controls::Meters;
using Vt::Device::Metering::Metering;
using Vt::Device::Metering::MeterSettings;
using Vt::Lib::AppSettings;

// What the scale was configured with: line-up, range (from its bottom threshold), segments.
using Scale = std::tuple<std::int32_t, std::int32_t, std::uint32_t>;

Scale CurrentScale()
{
    // The bottom threshold lies two level steps below 255 for each dB of range, so the range is
    // recovered by halving the distance: a threshold of 135 gives (255 - 135) / 2 = 60.
    return {Meters::LineupDb(), (255 - static_cast<std::int32_t>(Meters::Thresholds().back())) / 2,
            Meters::NumSegments()};
}

class MeteringTest : public ::testing::Test
{
protected:
    AppSettings::ISetter& Start()
    {
        AppSettings::ResetForTesting(m_container);
        AppSettings::ISetter& setter = AppSettings::Initialise();
        // Subscribes before Metering is initialised, otherwise the first configuration would be
        // missed.
        m_changed = Meters::OnChanged().Subscribe([this] { m_scales.push_back(CurrentScale()); });
        Metering::Initialise(setter, [this] { ++m_rendererInits; });
        return setter;
    }

    std::shared_ptr<Platform::MemorySettings> m_container = std::make_shared<Platform::MemorySettings>();
    std::vector<Scale> m_scales;
    int m_rendererInits = 0;
    Vt::Lib::Subscription m_changed;
};

TEST_F(MeteringTest, DefaultSettingsConfigureTheScaleOnce)
{
    Start();
    EXPECT_EQ(m_rendererInits, 1);
    EXPECT_EQ(m_scales, (std::vector<Scale>{{-18, 60, 10}}));
    EXPECT_EQ(MeterSettings::RangeDb(), 60);
    EXPECT_EQ(MeterSettings::NumSegments(), 10);
    EXPECT_EQ(MeterSettings::LineupDb(), -18);
}

TEST_F(MeteringTest, EachRealChangeReconfiguresOnceOtherKeysAndEqualValuesDoNot)
{
    auto& setter = Start();
    setter.Initialise<std::int32_t>("somethingElse", 1);
    // Drops the entry made at start, so the counts below cover the setter calls alone.
    m_scales.clear();

    MeterSettings::SetNumSegments(16, setter);
    EXPECT_EQ(m_scales, (std::vector<Scale>{{-18, 60, 16}}));
    // Writing 16 over 16 and changing an unrelated key must both leave the log at one entry.
    MeterSettings::SetNumSegments(16, setter);
    setter.Set<std::int32_t>("somethingElse", 2);
    EXPECT_EQ(m_scales.size(), 1u);

    MeterSettings::SetLineupDb(-12, setter);
    MeterSettings::SetRangeDb(80, setter);
    EXPECT_EQ(m_scales, (std::vector<Scale>{{-18, 60, 16}, {-12, 60, 16}, {-12, 80, 16}}));
}

TEST_F(MeteringTest, StoredValuesOutsideTheirListsOrOfAnotherTypeStartAsTheDefaults)
{
    m_container->Set("meterRangeDb", Platform::SettingValue(std::int32_t{50}));
    m_container->Set("meterNumSegments", Platform::SettingValue(std::int32_t{4}));
    m_container->Set("meterLineup", Platform::SettingValue(std::uint32_t{6})); // wrong type
    Start();
    // Each value is judged by itself: the range 50 and the mistyped line-up fall back to 60 and
    // -18, while the valid count 4 is kept instead of the default 10.
    EXPECT_EQ(m_scales, (std::vector<Scale>{{-18, 60, 4}}));
}

TEST_F(MeteringTest, EveryOfferedSegmentCountBuildsAScale)
{
    auto& setter = Start();
    for (std::int32_t n : {4, 6, 8, 10, 12, 14, 16})
    {
        MeterSettings::SetNumSegments(n, setter);
        EXPECT_GE(Meters::NumSegments(), 4u);
        EXPECT_EQ(Meters::Thresholds().front(), 255u);
        // Walks the full byte range, so no level may light more segments than the scale has,
        // whatever rounding the thresholds took.
        for (std::uint32_t level = 0; level < 256; ++level)
            EXPECT_LE(Meters::GetNumSegmentsLit(level), Meters::NumSegments());
    }
}

} // namespace
