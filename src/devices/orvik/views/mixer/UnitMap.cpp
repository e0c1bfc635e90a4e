/*
 * Computes the outlines of the pots and buttons once, in the constructor, and puts them in the
 * base class's shape list; painting then walks that list over a freshly drawn body. Positions are
 * in the drawing's own units, 470 by 236, and the painter's transform turns them into widget
 * pixels.
 */
#include "devices/orvik/views/mixer/UnitMap.h"

#include "devices/orvik/DeviceDefs.h"
#include "vt/device/views/DeviceResources.h"
#include "vt/device/views/ViewUtils.h"

#include <QPainter>

namespace Devices::Orvik::Views::Mixer
{

namespace
{

constexpr double cWidth = 470;
constexpr double cHeight = 236;
constexpr double cColumn = 50;
constexpr double cRow = 72;

} // namespace

UnitMap::UnitMap(QWidget* parent)
    : MixControlMap(QSizeF(cWidth, cHeight), DeviceDefs::NumMixControls, 0, parent)
{
    const auto& labels = DeviceDefs::MixControlIndexToLabel();
    auto& shapes = Shapes();
    shapes.reserve(2 * DeviceDefs::NumMixControls);
    for (std::uint32_t i = 0; i < DeviceDefs::NumMixControls; ++i)
    {
        // The remainder gives the column and the integer quotient the voice's row. With eight pots
        // to a voice, control 10 lands in column 2 of row 1: x = 74 + 2 * 50 = 174, y = 34 + 72 =
        // 106.
        const double x = 74 + (i % DeviceDefs::NumMixControlsPerVoice) * cColumn;
        const double y = 34 + (i / DeviceDefs::NumMixControlsPerVoice) * cRow;
        QPainterPath pot;
        pot.addEllipse(QRectF(x - 14, y - 14, 28, 28));
        QPainterPath button;
        button.addRoundedRect(QRectF(x - 12, y + 20, 24, 12), 3, 3);
        shapes.push_back({QStringLiteral("P%1").arg(i), pot,
                          Vt::Device::Views::ViewUtils::ToQString(labels[i]), QBrush(), StrokeNormal()});
        shapes.push_back({QStringLiteral("B%1").arg(i), button, QString(), QBrush(), StrokeNormal()});
    }
    FindControls();
}

UnitMap::~UnitMap() = default;

void UnitMap::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.setTransform(ToWidget());
    // The unit: a light body so the black outlines read on the dark page.
    const QBrush& black = StrokeNormal();
    p.setPen(QPen(black, 1.5));
    p.setBrush(Vt::Device::DeviceResources::Theme().Brush(QStringLiteral("brushLightGray")));
    p.drawRoundedRect(QRectF(6, 6, cWidth - 12, cHeight - 12), 8, 8);
    QFont font = p.font();
    font.setPixelSize(10);
    p.setFont(font);
    p.setPen(black.color());
    // The 20 high box is centred on its voice's pots: for v = 1 it runs from 96 to 116, around the
    // pot centre at 106.
    for (std::uint32_t v = 0; v < DeviceDefs::NumVoices; ++v)
        p.drawText(QRectF(14, 24 + v * cRow, 24, 20), Qt::AlignCenter, QString(QChar(u'A' + v)));
    for (const Shape& shape : Shapes())
    {
        PaintShape(p, shape);
        // Set again for each label, since PaintShape works on the same painter.
        p.setPen(black.color());
        p.drawText(shape.path.boundingRect(), Qt::AlignCenter, shape.label);
    }
}

} // namespace Devices::Orvik::Views::Mixer
