// The compact units' status block framed by hand: meter peaks held until captured, the LED
// field of each model and the temperature code, raised on the UI thread when they change and
// after InvalidateCache.
#include "CompactTestSupport.h"
#include "vt/lib/Conversions.h"

#include <gtest/gtest.h>

namespace
{

using namespace CompactTests;

TEST(CompactStatusTest, MetersArePeaksSinceTheLastCapture)
{
    Unit unit(cVennic);
    auto& state = unit.device->DeviceState();
    // Meter bytes are inverted: level = 255 - byte. Meter 0 goes from 255 to 155 and keeps the
    // first as its peak; meter 16 goes from 55 to 245 and keeps the second. Both directions are
    // needed to show a maximum and not the first or last value.
    unit.Status(StatusBlock().Meter(0, 0).Meter(16, 200).bytes);
    unit.Status(StatusBlock().Meter(0, 100).Meter(16, 10).bytes);
    const auto peaks = state.CaptureMeters();
    ASSERT_EQ(peaks.size(), 17u);
    EXPECT_EQ(peaks[0], 255) << "a byte of 0 is full level";
    EXPECT_EQ(peaks[16], 245);
    EXPECT_EQ(peaks[1], 0) << "a byte of 255 is silence";
    EXPECT_EQ(std::count(state.CaptureMeters().begin(), state.CaptureMeters().end(), 0), 17)
        << "a second capture within one status shows nothing";
}

TEST(CompactStatusTest, LedsOfEachModel)
{
    // Vennic and Ostrel read one byte at 20, Brennic the word at 20.
    Unit vennic(cVennic);
    // Two bytes are written, 05 then 01. Vennic takes only the first, so the 1 in the second must
    // not show up in the event.
    vennic.Status(StatusBlock().Leds(0x0105, 2).bytes);
    EXPECT_EQ(vennic.leds, (std::vector<std::uint32_t>{0x05}));
    Unit ostrel(cOstrel);
    ostrel.Status(StatusBlock().Leds(0x02).bytes);
    EXPECT_EQ(ostrel.leds, (std::vector<std::uint32_t>{0x02}));
    Unit brennic(cBrennic);
    brennic.Status(StatusBlock().Leds(0x0121, 2).bytes);
    EXPECT_EQ(brennic.leds, (std::vector<std::uint32_t>{0x0121}));
}

TEST(CompactStatusTest, TemperatureIsASignedCodeInHalfDegreesAbove44)
{
    Unit unit(cBrennic);
    // 0xF6 as a signed byte is -10, and 44 - 10 / 2 = 39.
    unit.Status(StatusBlock().Temperature(0xF6).bytes);
    ASSERT_EQ(unit.temperatures, (std::vector<std::int32_t>{-10}));
    EXPECT_EQ(Vt::Lib::Conversions::ToCelsius(unit.temperatures[0]), 39.0);
    unit.Status(StatusBlock().Temperature(0x00).bytes);
    ASSERT_EQ(unit.temperatures.back(), 0);
    EXPECT_EQ(Vt::Lib::Conversions::ToCelsius(unit.temperatures.back()), 44.0);
}

TEST(CompactStatusTest, OnlyChangesAreRaisedUntilTheCacheIsInvalidated)
{
    Unit unit(cOstrel);
    const Bytes block = StatusBlock().Leds(1).Temperature(4).bytes;
    unit.Status(block);
    unit.Clear();
    // The same block again, so both comparisons find the values already raised.
    unit.Status(block);
    EXPECT_TRUE(unit.leds.empty());
    EXPECT_TRUE(unit.temperatures.empty());

    // Makes the receiver forget what it last raised. The unchanged block then counts as new, which
    // lets a listener that joins late get the current values.
    unit.device->DeviceState().StatusReceiver().InvalidateCache();
    unit.Status(block);
    EXPECT_EQ(unit.leds, (std::vector<std::uint32_t>{1}));
    EXPECT_EQ(unit.temperatures, (std::vector<std::int32_t>{4}));
}

TEST(CompactStatusTest, EachModelHasItsReportTypesInTheGenerationTable)
{
    // Six types are numbers 0 to 5, with Ui at 4 and the microphone at 5. Brennic's seventh is
    // number 6.
    EXPECT_EQ(Unit(cVennic).device->DeviceState().StatusReceiver().NumReportTypes(), 6);
    EXPECT_EQ(Unit(cOstrel).device->DeviceState().StatusReceiver().NumReportTypes(), 6);
    EXPECT_EQ(Unit(cBrennic).device->DeviceState().StatusReceiver().NumReportTypes(), 7) << "with Alerts";
}

} // namespace
