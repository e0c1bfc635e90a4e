#pragma once
// Helpers of the meter tests: the scale reset around each test, colour probes, levels for
// many ticks and what a window shows.
#include "vt/controls/core/Meters.h"

#include <QColor>
#include <QImage>
#include <QScreen>
#include <QWidget>
#include <gtest/gtest.h>

#include <cstdint>
#include <random>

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

// Levels for many ticks: full scale and silence as often as the levels between, where a bar's
// ends change.
class TickLevels
{
public:
    explicit TickLevels(unsigned seed) : m_random(seed) {}

    std::uint32_t Next()
    {
        const int p = m_pick(m_random);
        return p == 0 ? 0u : p == 1 ? 255u : static_cast<std::uint32_t>(p * 28);
    }

private:
    std::mt19937 m_random;
    std::uniform_int_distribution<int> m_pick{0, 9};
};

// What the window shows now: its pixels as the last repaints left them.
inline QImage Shown(QWidget& window)
{
    return window.screen()->grabWindow(window.winId()).toImage().convertToFormat(QImage::Format_RGB32);
}

} // namespace Vt::Controls::Testing
