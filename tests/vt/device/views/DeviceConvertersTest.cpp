/*
 * Checks the converters that turn device numbers and enumeration values into display text,
 * outlines or list positions, mostly by running tables of values and expected results through
 * them. The helpers compare the type of the result as well as its value, because a QVariant
 * converts readily and could hide a wrong type. The converters differ in how they treat odd input:
 * the text ones give an empty string for a number outside their table, while the outline ones
 * throw for a value or type they do not know. Conversion back is checked as refused for text and
 * outlines, and as a full round trip for the input mode.
 */
#include "vt/device/types/AnalogueInputMode.h"
#include "vt/device/types/BusType.h"
#include "vt/device/types/ChannelType.h"
#include "vt/device/types/InputType.h"
#include "vt/device/views/AdcFilterToStringConverter.h"
#include "vt/device/views/BusTypeToGeometryConverter.h"
#include "vt/device/views/ChannelTypeToGeometryConverter.h"
#include "vt/device/views/ClockSourceToStringConverter.h"
#include "vt/device/views/DacFilterToStringConverter.h"
#include "vt/device/views/InputModeToIntConverter.h"
#include "vt/device/views/InputTypeToGeometryConverter.h"
#include "vt/device/views/ShapeFactory.h"
#include "vt/device/views/SrateChoiceToStringConverter.h"
#include "vt/device/views/SrateValueToStringConverter.h"

#include <QPainterPath>
#include <gtest/gtest.h>
#include <stdexcept>

namespace Vt::Device
{
namespace
{

using Types::AnalogueInputMode;
using Types::BusType;
using Types::ChannelType;
using Types::InputType;

// Asks for a string and checks that one came back. toString alone would also turn a plain number
// into text, so a converter returning its input unchanged could go unnoticed.
QString Text(const Controls::IValueConverter& c, const QVariant& v)
{
    const QVariant result = c.Convert(v, QMetaType::fromType<QString>(), {});
    EXPECT_EQ(result.metaType(), QMetaType::fromType<QString>());
    return result.toString();
}

TEST(DeviceConvertersTest, TextTables)
{
    const ClockSourceToStringConverter clock;
    const SrateChoiceToStringConverter choice;
    const SrateValueToStringConverter rate;
    const AdcFilterToStringConverter adc;
    const DacFilterToStringConverter dac;
    // One number with the text that each of the five converters gives for it. An empty string
    // means that the number is not in that converter's table.
    struct Row
    {
        int value;
        const char* clock;
        const char* choice;
        const char* rate;
        const char* adc;
        const char* dac;
    };
    // The tables differ in length, and the rows run from just below the first to just past the
    // last: clock and adc end at 3, dac at 4, the two rates at 7. Row 0 also tells the rates
    // apart, with "Auto" for a choice and nothing for a measured value.
    const Row rows[] = {
        {-1, "", "", "", "", ""},
        {0, "Dante", "Auto", "", "Normal", "Normal"},
        {1, "External WCK", "44100 Hz", "44100 Hz", "Slow", "Slow"},
        {2, "AES3 Input", "48000 Hz", "48000 Hz", "Short", "Short"},
        {3, "Internal", "88200 Hz", "88200 Hz", "Slow & Short", "Slow & Short"},
        {4, "", "96000 Hz", "96000 Hz", "", "Super slow"},
        {5, "", "176400 Hz", "176400 Hz", "", ""},
        {6, "", "192000 Hz", "192000 Hz", "", ""},
        {7, "", "32000 Hz", "32000 Hz", "", ""},
        {8, "", "", "", "", ""},
    };
    for (const Row& r : rows)
    {
        EXPECT_EQ(Text(clock, r.value), r.clock) << r.value;
        EXPECT_EQ(Text(choice, r.value), r.choice) << r.value;
        EXPECT_EQ(Text(rate, r.value), r.rate) << r.value;
        EXPECT_EQ(Text(adc, r.value), r.adc) << r.value;
        EXPECT_EQ(Text(dac, r.value), r.dac) << r.value;
    }
    // Enumeration values and unsigned bytes count by their number.
    EXPECT_EQ(Text(clock, QVariant::fromValue(AnalogueInputMode::Mic)), "AES3 Input");
    EXPECT_EQ(Text(rate, QVariant::fromValue<unsigned char>(7)), "32000 Hz");
    // No value is an error and not an empty text, and so is a string, even one that reads as a
    // number.
    EXPECT_THROW(Text(clock, QVariant()), std::invalid_argument);
    EXPECT_THROW(Text(clock, QStringLiteral("1")), std::invalid_argument);
    EXPECT_THROW(clock.ConvertBack(QStringLiteral("Dante"), QMetaType::fromType<int>(), {}),
                 std::logic_error);
}

// Both types have to be named in the call, since the compiler cannot deduce E from a nested braced
// list.
template <class C, class E> void ExpectShapes(std::initializer_list<std::pair<E, ShapeId>> table)
{
    const C converter;
    for (const auto& [value, shape] : table)
    {
        const QVariant result = converter.Convert(QVariant::fromValue(value), {}, {});
        // Stops here on a wrong type, as value would then give an empty path and the comparison
        // would only blur the cause.
        ASSERT_EQ(result.metaType(), QMetaType::fromType<QPainterPath>());
        // Compared with the factory's own outline for the id, so the test fixes which shape
        // belongs to a value and not how the shape is drawn.
        EXPECT_EQ(result.value<QPainterPath>(), ShapeFactory::Get(shape)) << static_cast<int>(value);
    }
}

TEST(DeviceConvertersTest, GeometryTables)
{
    ExpectShapes<ChannelTypeToGeometryConverter, ChannelType>({{ChannelType::Aes3, ShapeId::Db9},
                                                               {ChannelType::Mic, ShapeId::Mic},
                                                               {ChannelType::MicRaw, ShapeId::MicRaw},
                                                               {ChannelType::LineIn, ShapeId::LineIn},
                                                               {ChannelType::LineOut, ShapeId::LineOut},
                                                               {ChannelType::Headphone, ShapeId::Headphones},
                                                               {ChannelType::Dante, ShapeId::Network},
                                                               {ChannelType::Mix, ShapeId::Mix}});
    // Line gives LineOut for a bus but LineIn for an input below, so the tables cannot stand in
    // for one another.
    ExpectShapes<BusTypeToGeometryConverter, BusType>({{BusType::Aes3, ShapeId::Db9},
                                                       {BusType::Headphone, ShapeId::Headphones},
                                                       {BusType::Line, ShapeId::LineOut},
                                                       {BusType::Dante, ShapeId::Network},
                                                       {BusType::Mix, ShapeId::Mix}});
    ExpectShapes<InputTypeToGeometryConverter, InputType>({{InputType::Aes3, ShapeId::Db9},
                                                           {InputType::Mic, ShapeId::Mic},
                                                           {InputType::Line, ShapeId::LineIn},
                                                           {InputType::Dante, ShapeId::Network},
                                                           {InputType::MicRaw, ShapeId::MicRaw},
                                                           {InputType::Fb, ShapeId::Mix}});
}

TEST(DeviceConvertersTest, GeometryOfAnythingElseIsNotSupported)
{
    const ChannelTypeToGeometryConverter channel;
    const BusTypeToGeometryConverter bus;
    // Having a name in the enumeration is not enough: Invalid has no shape.
    EXPECT_THROW(channel.Convert(QVariant::fromValue(ChannelType::Invalid), {}, {}), std::invalid_argument);
    // Unlike the text converters, these insist on their own enumeration type. A plain 1 is
    // refused, and so is Mix of BusType, although ChannelType has a Mix as well.
    EXPECT_THROW(channel.Convert(1, {}, {}), std::invalid_argument);
    EXPECT_THROW(channel.Convert(QVariant::fromValue(BusType::Mix), {}, {}), std::invalid_argument);
    // The right type with a number that has no shape, made by a cast, as a value read from outside
    // could be.
    EXPECT_THROW(bus.Convert(QVariant::fromValue(static_cast<BusType>(5)), {}, {}), std::invalid_argument);
    EXPECT_THROW(bus.Convert(QVariant(), {}, {}), std::invalid_argument);
    // EXPECT_THROW also accepts derived classes, and std::invalid_argument is one of
    // std::logic_error.
    EXPECT_THROW(bus.ConvertBack(QVariant::fromValue(QPainterPath()), {}, {}), std::logic_error);
}

TEST(DeviceConvertersTest, InputModeToListIndexAndBack)
{
    const InputModeToIntConverter c;
    // Positions in a list that has no entry for Reserved. It maps to -1, which Qt's lists and
    // combo boxes use for no selection, and the others count from 0.
    const std::pair<AnalogueInputMode, int> rows[] = {{AnalogueInputMode::Reserved, -1},
                                                      {AnalogueInputMode::Line, 0},
                                                      {AnalogueInputMode::Mic, 1},
                                                      {AnalogueInputMode::Phantom, 2}};
    for (const auto& [mode, index] : rows)
    {
        EXPECT_EQ(c.Convert(QVariant::fromValue(mode), {}, {}), QVariant(index));
        // The bare number of the mode works as well as the enumeration value: Mic as 2 gives index
        // 1.
        EXPECT_EQ(c.Convert(static_cast<int>(mode), {}, {}), QVariant(index));
        const QVariant back = c.ConvertBack(index, {}, {});
        // The way back has to deliver the enumeration type itself. value could also convert a
        // plain int, so the type is checked first. The -1 makes the round trip too and comes back
        // as Reserved.
        ASSERT_EQ(back.metaType(), QMetaType::fromType<AnalogueInputMode>());
        EXPECT_EQ(back.value<AnalogueInputMode>(), mode);
    }
}

} // namespace
} // namespace Vt::Device
