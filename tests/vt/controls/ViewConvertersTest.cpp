/*
 * Checks the conversions from a boolean or an enumeration's number to a theme resource or a shape,
 * and the one that shows or hides a widget. Keys come as one text separated by colons: true takes
 * the first and false the second, while a number counts positions from 0. A number outside the
 * list gives an empty result, but a chosen key that the theme lacks makes the boolean and shape
 * conversions throw. Most cases pass the fixture's own small theme, so they do not depend on the
 * application's.
 */
#include "vt/controls/ViewConverters.h"

#include "vt/controls/PathDataParser.h"

#include <QBrush>
#include <QLabel>
#include <QVBoxLayout>
#include <gtest/gtest.h>
#include <stdexcept>

namespace Vt::Controls
{
namespace
{

class ViewConvertersTest : public ::testing::Test
{
protected:
    ViewConvertersTest()
    {
        m_theme.Set(QStringLiteral("brushLedOk"), QVariant::fromValue(QBrush(Qt::green)));
        m_theme.Set(QStringLiteral("brushLedFault"), QVariant::fromValue(QBrush(Qt::red)));
        m_theme.Set(QStringLiteral("squareShape"), QStringLiteral("M 0,0 H 4 V 4 H 0 Z"));
        // The path breaks off after its Q command, so this key is found and the failure comes from
        // parsing its text.
        m_theme.Set(QStringLiteral("badShape"), QStringLiteral("M 0,0 Q"));
    }

    static QColor ColorOf(const QVariant& v) { return v.value<QBrush>().color(); }

    Theme m_theme;
};

TEST_F(ViewConvertersTest, BoolToResourcePicksTheKeyForTrueOrFalse)
{
    const std::string_view p = "brushLedOk:brushLedFault";
    EXPECT_EQ(ColorOf(ViewConverters::BoolToResource(true, p, m_theme)), QColor(Qt::green));
    EXPECT_EQ(ColorOf(ViewConverters::BoolToResource(false, p, m_theme)), QColor(Qt::red));
    // Not a boolean counts as false.
    EXPECT_EQ(ColorOf(ViewConverters::BoolToResource(std::nullopt, p, m_theme)), QColor(Qt::red));
    // Only the chosen key is looked up, so the missing one does no harm until the value is false.
    EXPECT_TRUE(ViewConverters::BoolToResource(true, "brushLedOk:brushMissing", m_theme).isValid());
    EXPECT_THROW(ViewConverters::BoolToResource(false, "brushLedOk:brushMissing", m_theme),
                 std::invalid_argument);
    // The application theme answers by default.
    EXPECT_TRUE(ViewConverters::BoolToResource(true, "brushTextAlive:brushTextDead").canConvert<QBrush>());
}

TEST_F(ViewConvertersTest, EnumToResourceAndGeometryByPosition)
{
    const std::string_view brushes = "brushLedFault:brushLedOk";
    EXPECT_EQ(ColorOf(ViewConverters::EnumToResource(1, brushes, m_theme)), QColor(Qt::green));
    EXPECT_FALSE(ViewConverters::EnumToResource(2, brushes, m_theme).isValid());
    EXPECT_FALSE(ViewConverters::EnumToResource(-1, brushes, m_theme).isValid());

    const std::string_view shapes = "squareShape:badShape:noShape";
    const auto square = ViewConverters::EnumToGeometry(0, shapes, m_theme);
    ASSERT_TRUE(square.has_value());
    EXPECT_EQ(*square, PathDataParser::Parse("M 0,0 H 4 V 4 H 0 Z"));
    // Position 1 names a path that does not parse and position 2 a key that is not there; both
    // throw. Position 3 is past the list and merely gives nothing.
    EXPECT_THROW(ViewConverters::EnumToGeometry(1, shapes, m_theme), std::invalid_argument);
    EXPECT_THROW(ViewConverters::EnumToGeometry(2, shapes, m_theme), std::invalid_argument);
    EXPECT_FALSE(ViewConverters::EnumToGeometry(3, shapes, m_theme).has_value());
}

TEST_F(ViewConvertersTest, LocalResourcesComeFromTheViewsDictionary)
{
    // The local dictionary holds only "first"; brushLedOk is found through the parent theme given
    // here.
    Theme local(&m_theme);
    local.Set(QStringLiteral("first"), 1.5);
    Lib::EnumToLocalResourceConverter converter;
    converter.SetKeys("first:brushLedOk");
    EXPECT_EQ(ViewConverters::EnumToLocalResource(converter, 0, local), QVariant(1.5));
    EXPECT_EQ(ColorOf(ViewConverters::EnumToLocalResource(converter, 1, local)), QColor(Qt::green));
    EXPECT_FALSE(ViewConverters::EnumToLocalResource(converter, 2, local).isValid());
}

TEST(ViewConvertersVisibilityTest, CollapsedTakesNoRoom)
{
    QWidget page;
    auto* layout = new QVBoxLayout(&page);
    auto* label = new QLabel(QStringLiteral("Updating"));
    layout->addWidget(label);
    // isVisible() is true only when the parents are shown too, so the page has to be shown first.
    page.show();
    ViewConverters::ApplyVisibility(*label, Lib::Visibility::Collapsed);
    EXPECT_FALSE(label->isVisible());
    ViewConverters::ApplyVisibility(*label, Lib::Visibility::Visible);
    EXPECT_TRUE(label->isVisible());
}

} // namespace
} // namespace Vt::Controls
