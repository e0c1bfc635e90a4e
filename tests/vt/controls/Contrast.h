#pragma once
// Contrast ratios as the accessibility guidelines define them (1 to 21), of colours and of
// pictures: the strongest contrast a picture's pixels, laid over a background, make with it.
#include <QColor>
#include <QImage>
#include <QRect>

#include <algorithm>
#include <cmath>

namespace Vt::Controls::Testing
{

inline double RelativeLuminance(const QColor& colour)
{
    const auto channel = [](double v)
    { return v <= 0.03928 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4); };
    return 0.2126 * channel(colour.redF()) + 0.7152 * channel(colour.greenF()) +
           0.0722 * channel(colour.blueF());
}

inline double Contrast(const QColor& a, const QColor& b)
{
    const double la = RelativeLuminance(a);
    const double lb = RelativeLuminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

// Pixels of area (all of the picture when empty) over background; each pixel's alpha blends it.
inline double StrongestContrast(const QImage& picture, const QColor& background, QRect area = {})
{
    const QImage image = picture.convertToFormat(QImage::Format_ARGB32);
    if (area.isEmpty())
        area = image.rect();
    area &= image.rect();
    double strongest = 1.0;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
        {
            const QColor pixel = image.pixelColor(x, y);
            const double a = pixel.alphaF();
            const QColor shown =
                QColor::fromRgbF(static_cast<float>(a * pixel.redF() + (1 - a) * background.redF()),
                                 static_cast<float>(a * pixel.greenF() + (1 - a) * background.greenF()),
                                 static_cast<float>(a * pixel.blueF() + (1 - a) * background.blueF()));
            strongest = std::max(strongest, Contrast(shown, background));
        }
    return strongest;
}

} // namespace Vt::Controls::Testing
