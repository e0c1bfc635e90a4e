/*
 * Converts strip types to brushes and compares each colour with the theme entry of the expected
 * key, so the test follows the theme and not fixed colours. Values that are no known strip type
 * must give an invalid variant, and converting back must throw. A second test looks a shape up
 * through the same theme.
 */
#include "vt/device/views/StripTypeToBrushConverter.h"

#include "vt/controls/ViewConverters.h"
#include "vt/device/views/DeviceResources.h"
#include "vt/device/views/ShapeFactory.h"

#include <QBrush>
#include <gtest/gtest.h>
#include <stdexcept>

namespace Vt::Device
{
namespace
{

using Types::StripType;

TEST(StripTypeToBrushConverterTest, BrushPerStripType)
{
    const StripTypeToBrushConverter converter;
    const Controls::Theme& r = DeviceResources::Theme();
    const std::pair<StripType, const char*> rows[] = {
        {StripType::Input, "brushInput"},
        {StripType::BusNode, "brushInput"},
        {StripType::MasterBus, "brushBus"},
        {StripType::MasterOutput, "brushOutput"},
        {StripType::MonitorBus, "brushTextNormal"},
        {StripType::MonitorHp, "brushTextNormal"},
        {StripType::MonitorLine, "brushTextNormal"},
    };
    for (const auto& [type, key] : rows)
    {
        const QVariant brush = converter.Convert(QVariant::fromValue(type), {}, {});
        ASSERT_TRUE(brush.canConvert<QBrush>()) << key;
        EXPECT_EQ(brush.value<QBrush>().color(), r.Brush(QString::fromLatin1(key)).color()) << key;
        EXPECT_NE(brush.value<QBrush>().style(), Qt::NoBrush) << key;
    }
    // If these two colours were equal, the rows above would pass even with the keys exchanged.
    EXPECT_NE(r.Brush(QStringLiteral("brushInput")).color(), r.Brush(QStringLiteral("brushBus")).color());
    EXPECT_FALSE(converter.Convert(QVariant::fromValue(static_cast<StripType>(7)), {}, {}).isValid());
    // A plain number is refused although it could be cast: the variant must hold a StripType.
    EXPECT_FALSE(converter.Convert(2, {}, {}).isValid());
    EXPECT_FALSE(converter.Convert(QVariant(), {}, {}).isValid());
    EXPECT_THROW(converter.ConvertBack(QVariant::fromValue(QBrush()), {}, {}), std::logic_error);
}

TEST(StripTypeToBrushConverterTest, ShapesAreResourcesOfTheDeviceViews)
{
    // The value counts from zero through the names between the colons, so 1 picks "mixShape".
    const auto mix =
        Controls::ViewConverters::EnumToGeometry(1, "micShape:mixShape", DeviceResources::Theme());
    ASSERT_TRUE(mix.has_value());
    EXPECT_EQ(*mix, ShapeFactory::Get(ShapeId::Mix));
}

} // namespace
} // namespace Vt::Device
