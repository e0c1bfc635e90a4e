#pragma once
// Helpers of the meter tests: the scale reset around each test, and colour probes.
#include "vt/controls/core/Meters.h"

#include <QColor>
#include <QImage>
#include <gtest/gtest.h>

namespace Vt::Controls::Testing
{

// The scale is process-wide: every meter test starts from and leaves the defaults.
class MeterTest : public ::testing::Test
{
protected:
    void SetUp() override { Meters::Configure(-18, 60, 10); }
    void TearDown() override { Meters::Configure(-18, 60, 10); }
};

inline QRgb Pixel(const QImage& image, qreal x, qreal y)
{
    const qreal k = image.devicePixelRatio();
    return image.pixel(static_cast<int>(x * k), static_cast<int>(y * k));
}

// The colour a translucent ARGB colour gives over an opaque backdrop.
inline QRgb Over(QRgb colour, QRgb backdrop)
{
    const int a = qAlpha(colour);
    auto mix = [a](int c, int b) { return (c * a + b * (255 - a) + 127) / 255; };
    return qRgb(mix(qRed(colour), qRed(backdrop)), mix(qGreen(colour), qGreen(backdrop)),
                mix(qBlue(colour), qBlue(backdrop)));
}

// Whether two colours agree within a tolerance per channel (antialiasing, rounding).
inline bool Near(QRgb a, QRgb b, int tolerance = 3)
{
    return std::abs(qRed(a) - qRed(b)) <= tolerance && std::abs(qGreen(a) - qGreen(b)) <= tolerance &&
           std::abs(qBlue(a) - qBlue(b)) <= tolerance;
}

inline std::string Hex(QRgb c)
{
    return QColor::fromRgba(c).name(QColor::HexArgb).toStdString();
}

} // namespace Vt::Controls::Testing
