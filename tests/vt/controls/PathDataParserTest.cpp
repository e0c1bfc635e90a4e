#include "vt/controls/PathDataParser.h"

#include <QPainterPath>
#include <cmath>
#include <gtest/gtest.h>
#include <numbers>
#include <stdexcept>
#include <string>

namespace Vt::Controls
{
namespace
{

struct Element
{
    QPainterPath::ElementType type;
    double x;
    double y;
};

// Every sampled point of `path` lies on the circle of `radius` round `centre`.
void ExpectOnCircle(const QPainterPath& path, QPointF centre, double radius)
{
    for (int i = 0; i <= 20; ++i)
    {
        const QPointF p = path.pointAtPercent(i / 20.0);
        EXPECT_NEAR(std::hypot(p.x() - centre.x(), p.y() - centre.y()), radius, 0.01 * radius)
            << "at " << i / 20.0;
    }
}

void ExpectElements(const QPainterPath& path, std::initializer_list<Element> expected)
{
    ASSERT_EQ(path.elementCount(), static_cast<int>(expected.size()));
    int i = 0;
    for (const Element& e : expected)
    {
        const QPainterPath::Element got = path.elementAt(i);
        EXPECT_EQ(got.type, e.type) << "element " << i;
        EXPECT_NEAR(got.x, e.x, 1e-9) << "element " << i;
        EXPECT_NEAR(got.y, e.y, 1e-9) << "element " << i;
        ++i;
    }
}

constexpr auto Move = QPainterPath::MoveToElement;
constexpr auto Line = QPainterPath::LineToElement;
constexpr auto Curve = QPainterPath::CurveToElement;
constexpr auto Data = QPainterPath::CurveToDataElement;

TEST(PathDataParserTest, LinesAbsoluteRelativeAndClosed)
{
    ExpectElements(PathDataParser::Parse("M 0,0 L 10,0 L 10,10 Z"),
                   {{Move, 0, 0}, {Line, 10, 0}, {Line, 10, 10}, {Line, 0, 0}});
    // Pairs after a move are lines; h and v move one axis; z returns to the subpath start,
    // from which the next relative command counts.
    ExpectElements(
        PathDataParser::Parse("m 1,2 3,4 h 5 v -6 z l 1,1"),
        {{Move, 1, 2}, {Line, 4, 6}, {Line, 9, 6}, {Line, 9, 0}, {Line, 1, 2}, {Move, 1, 2}, {Line, 2, 3}});
    ExpectElements(PathDataParser::Parse("M 1 1 H 4 V 5 L 2 2 3 3"),
                   {{Move, 1, 1}, {Line, 4, 1}, {Line, 4, 5}, {Line, 2, 2}, {Line, 3, 3}});
}

TEST(PathDataParserTest, CompactNumbers)
{
    // Signs and decimal points separate numbers; exponents are part of them.
    ExpectElements(PathDataParser::Parse("M1-2L.5.5e1-1.5E-1+3"),
                   {{Move, 1, -2}, {Line, 0.5, 5}, {Line, -0.15, 3}});
    ExpectElements(PathDataParser::Parse("  M\t0 ,0\nL 2e0,1.  "), {{Move, 0, 0}, {Line, 2, 1}});
}

TEST(PathDataParserTest, FillRule)
{
    EXPECT_EQ(PathDataParser::Parse("M0,0 L1,1").fillRule(), Qt::OddEvenFill);
    EXPECT_EQ(PathDataParser::Parse("F0 M0,0 L1,1").fillRule(), Qt::OddEvenFill);
    EXPECT_EQ(PathDataParser::Parse("F1 M0,0 L1,1").fillRule(), Qt::WindingFill);
    EXPECT_EQ(PathDataParser::Parse("F1M0,0").fillRule(), Qt::WindingFill);
}

TEST(PathDataParserTest, CubicAndSmoothCubic)
{
    // S reflects the previous second control point (10,10) about the current point (10,0).
    ExpectElements(PathDataParser::Parse("M0,0 C 0,10 10,10 10,0 S 20,-10 20,0 s 5,5 5,0"), {{Move, 0, 0},
                                                                                             {Curve, 0, 10},
                                                                                             {Data, 10, 10},
                                                                                             {Data, 10, 0},
                                                                                             {Curve, 10, -10},
                                                                                             {Data, 20, -10},
                                                                                             {Data, 20, 0},
                                                                                             {Curve, 20, 10},
                                                                                             {Data, 25, 5},
                                                                                             {Data, 25, 0}});
    // Without a cubic before it, S takes the current point as its first control point.
    ExpectElements(PathDataParser::Parse("M0,0 L 5,0 S 10,5 10,0"),
                   {{Move, 0, 0}, {Line, 5, 0}, {Curve, 5, 0}, {Data, 10, 5}, {Data, 10, 0}});
}

TEST(PathDataParserTest, QuadraticAndSmoothQuadratic)
{
    QPainterPath expected;
    expected.moveTo(0, 0);
    expected.quadTo(5, 10, 10, 0);
    expected.quadTo(15, -10, 20, 0); // T reflects (5,10) about (10,0)
    expected.quadTo(25, 10, 30, 0);  // and again about (20,0)
    expected.setFillRule(Qt::OddEvenFill);
    EXPECT_EQ(PathDataParser::Parse("M0,0 Q 5,10 10,0 T 20,0 t 10,0"), expected);
}

TEST(PathDataParserTest, Arcs)
{
    const double pi = std::numbers::pi;
    // Sweep 1 runs clockwise on screen: from the left over the top to the right.
    const QPainterPath over = PathDataParser::Parse("M 0,10 A 10,10 0 0 1 20,10");
    EXPECT_NEAR(over.pointAtPercent(0.5).x(), 10, 0.05);
    EXPECT_NEAR(over.pointAtPercent(0.5).y(), 0, 0.05);
    ExpectOnCircle(over, {10, 10}, 10);
    EXPECT_EQ(over.currentPosition(), QPointF(20, 10));

    const QPainterPath under = PathDataParser::Parse("M 0,10 a 10,10 0 0 0 20,0");
    EXPECT_NEAR(under.pointAtPercent(0.5).y(), 20, 0.05);

    // Large arc: three quarters of the circle instead of one.
    const QPainterPath small = PathDataParser::Parse("M 0,0 A 10,10 0 0 0 10,10");
    ExpectOnCircle(small, {10, 0}, 10);
    EXPECT_NEAR(small.length(), 5 * pi, 0.05 * pi);
    const QPainterPath large = PathDataParser::Parse("M 0,0 A 10,10 0 1 0 10,10");
    ExpectOnCircle(large, {0, 10}, 10);
    EXPECT_NEAR(large.length(), 15 * pi, 0.15 * pi);

    // Radii that cannot reach the end point grow to a half circle; zero radii draw a line.
    ExpectOnCircle(PathDataParser::Parse("M0,0 A 1,1 0 0 1 10,0"), {5, 0}, 5);
    ExpectElements(PathDataParser::Parse("M0,0 A 0,5 0 0 1 10,0"), {{Move, 0, 0}, {Line, 10, 0}});

    // A rotated ellipse: the long axis turned upright.
    const QRectF upright = PathDataParser::Parse("M 0,0 A 10,5 90 0 1 0,20").boundingRect();
    EXPECT_NEAR(upright.width(), 5, 0.05);
    EXPECT_NEAR(upright.height(), 20, 0.05);

    // Flags may be written without separators.
    EXPECT_EQ(PathDataParser::Parse("M0,0a5,5 0 0110,0"), PathDataParser::Parse("M0,0 a 5,5 0 0 1 10,0"));
    // A full circle from two half arcs.
    const QRectF circle = PathDataParser::Parse("M 2,12 A 6,6 0 1 1 14,12 A 6,6 0 1 1 2,12 Z").boundingRect();
    EXPECT_NEAR(circle.left(), 2, 0.05);
    EXPECT_NEAR(circle.top(), 6, 0.05);
    EXPECT_NEAR(circle.width(), 12, 0.05);
    EXPECT_NEAR(circle.height(), 12, 0.05);
}

TEST(PathDataParserTest, FaultsNameTheirPosition)
{
    struct Case
    {
        const char* text;
        std::size_t position;
    };
    const Case cases[] = {
        {"M 1", 3},                    // second coordinate missing
        {"M 1,2 X 3", 6},              // unknown command
        {"M a", 2},                    // number expected
        {"F2 M0,0", 1},                // fill rule
        {"M 0,0 A 1,1 0 2 0 3,3", 14}, // arc flag
        {"M 1e999,0", 2},              // out of range
        {"3,4", 0},                    // no command
        {"M 0,0 Z 1,1", 8},            // nothing repeats after Z
        {"M 0,0 L 1,1 -", 12},         // a sign alone
    };
    for (const Case& c : cases)
    {
        try
        {
            PathDataParser::Parse(c.text);
            ADD_FAILURE() << "accepted " << c.text;
        }
        catch (const std::invalid_argument& e)
        {
            EXPECT_NE(std::string(e.what()).find("position " + std::to_string(c.position)), std::string::npos)
                << c.text << ": " << e.what();
        }
    }
    EXPECT_TRUE(PathDataParser::Parse("").isEmpty());
}

} // namespace
} // namespace Vt::Controls
