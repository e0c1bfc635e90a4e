/*
 * Checks vector shapes by drawing and by asking their geometry. Each shape is filled into a small
 * image and the covered share of pixels must stay within bounds, so an empty, vanishing or solid
 * shape fails. Single points then tell holes from filled parts, and the remaining tests cover the
 * independence of returned paths and the rejection of ids outside the range.
 */
#include "vt/device/views/ShapeFactory.h"

#include <QImage>
#include <QPainter>
#include <gtest/gtest.h>
#include <stdexcept>

namespace Vt::Device
{
namespace
{

// Share of the pixels a shape covers when filled into a square of `size` pixels.
double Coverage(const QPainterPath& path, int size)
{
    QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    // Maps the shape's box onto the whole image, so the shares at different sizes can be compared.
    painter.scale(size / ShapeFactory::cBoxSize, size / ShapeFactory::cBoxSize);
    painter.fillPath(path, Qt::white);
    // Painting is ended before the pixels are read.
    painter.end();
    int lit = 0;
    // A pixel counts when it is more than half opaque, which settles the smoothed edges. At size
    // 16, 64 such pixels of 256 give 0.25.
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x)
            lit += qAlpha(image.pixel(x, y)) > 127 ? 1 : 0;
    return static_cast<double>(lit) / (size * size);
}

TEST(ShapeFactoryTest, EveryShapeFitsItsBoxAndRendersAtIconSizes)
{
    // The order is that of ShapeId, because the loop uses one index for both. A new shape needs
    // its key at the same position.
    const char* keys[] = {"micShape",    "micRawShape",  "mixShape",     "db9Shape",
                          "lineInShape", "lineOutShape", "networkShape", "hpShape"};
    for (int i = 0; i < static_cast<int>(ShapeId::_numShapes); ++i)
    {
        const auto id = static_cast<ShapeId>(i);
        EXPECT_EQ(ShapeFactory::Key(id), keys[i]);
        const QPainterPath path = ShapeFactory::Get(id);
        ASSERT_FALSE(path.isEmpty()) << keys[i];
        const QRectF box(0, 0, ShapeFactory::cBoxSize, ShapeFactory::cBoxSize);
        // The small margin allows for rounding in curve coordinates.
        EXPECT_TRUE(box.adjusted(-0.01, -0.01, 0.01, 0.01).contains(path.boundingRect())) << keys[i];
        for (int size : {16, 24, 48})
        {
            const double coverage = Coverage(path, size);
            // At size 16 this asks for at least 39 and at most 191 of the 256 pixels.
            EXPECT_GT(coverage, 0.15) << keys[i] << " at " << size;
            EXPECT_LT(coverage, 0.75) << keys[i] << " at " << size;
        }
    }
}

TEST(ShapeFactoryTest, HolesStayOpen)
{
    // The connector's pins and the jack's centre are holes, not filled.
    EXPECT_FALSE(ShapeFactory::Get(ShapeId::Db9).contains(QPointF(12, 10)));
    EXPECT_TRUE(ShapeFactory::Get(ShapeId::Db9).contains(QPointF(10.5, 12)));
    EXPECT_FALSE(ShapeFactory::Get(ShapeId::LineIn).contains(QPointF(16, 12)));
    EXPECT_TRUE(ShapeFactory::Get(ShapeId::LineIn).contains(QPointF(20.5, 12)));
    // The same point is open in MicRaw and filled in Mic, which is what tells the two apart.
    EXPECT_FALSE(ShapeFactory::Get(ShapeId::MicRaw).contains(QPointF(12, 6.5)));
    EXPECT_TRUE(ShapeFactory::Get(ShapeId::Mic).contains(QPointF(12, 6.5)));
}

TEST(ShapeFactoryTest, EachCallerGetsItsOwnGeometry)
{
    QPainterPath first = ShapeFactory::Get(ShapeId::Network);
    const QPainterPath second = ShapeFactory::Get(ShapeId::Network);
    EXPECT_EQ(first, second);
    // Changing one returned path must reach neither an earlier copy nor what the factory hands out
    // next.
    first.addRect(30, 30, 5, 5);
    EXPECT_NE(first, second);
    EXPECT_EQ(ShapeFactory::Get(ShapeId::Network), second);
}

TEST(ShapeFactoryTest, UnknownIdIsAnArgumentError)
{
    // The first value past the end, a negative one and one further out: both ends of the range
    // need a check.
    EXPECT_THROW(ShapeFactory::Get(ShapeId::_numShapes), std::invalid_argument);
    EXPECT_THROW(ShapeFactory::Get(static_cast<ShapeId>(-1)), std::invalid_argument);
    EXPECT_THROW(ShapeFactory::Key(static_cast<ShapeId>(9)), std::invalid_argument);
}

} // namespace
} // namespace Vt::Device
