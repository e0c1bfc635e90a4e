/*
 * Sets up the selector list's look and draws its row icons, each as one QIcon with pixmaps for
 * normal and highlighted rows at two scales.
 */
#include "devices/solvanecommon/views/mixer/SelectorList.h"

#include "vt/device/views/ShapeFactory.h"
#include "vt/device/views/ViewUtils.h"

#include <QPainter>
#include <QPixmap>

#include <utility>

namespace Devices::SolvaneCommon::Views::Mixer
{

// The keys are kept as pointers and not copied, so they must outlive the list, as string literals
// do.
SelectorList::SelectorList(const char* selectedKey, QWidget* parent, const char* unselectedKey)
    : QListWidget(parent), m_selectedKey(selectedKey), m_unselectedKey(unselectedKey)
{
    setIconSize(QSize(22, 22));
    setUniformItemSizes(true);
    setSpacing(1);
}

QIcon SelectorList::Icon(const QPainterPath& shape, bool selected) const
{
    // Drawn for both scales, so the icon stays sharp on a high-density screen; on the
    // highlighted row in the highlighted text's colour, which the row's colour is chosen for.
    QIcon icon;
    // The two keys are joined with the selected one first, as in "brushInput:brushTextNormal", and
    // the flag picks one of them.
    const QBrush brush = Vt::Device::Views::ViewUtils::BoolToBrush(selected, std::string(m_selectedKey) +
                                                                                 ":" + m_unselectedKey);
    const QBrush highlighted = palette().brush(QPalette::Active, QPalette::HighlightedText);
    for (const auto& [mode, stroke] :
         {std::pair{QIcon::Normal, brush}, std::pair{QIcon::Selected, highlighted}})
        for (const int scale : {1, 2})
        {
            // At the icon size of 22 the pixmaps are 22 and 44 pixels wide. The factor below
            // stretches the shape's box to that width, and the pen's width with it.
            const int size = iconSize().width() * scale;
            QPixmap pixmap(size, size);
            pixmap.fill(Qt::transparent);
            QPainter p(&pixmap);
            p.setRenderHint(QPainter::Antialiasing);
            const double factor = size / Vt::Device::ShapeFactory::cBoxSize;
            p.scale(factor, factor);
            p.setPen(QPen(stroke, selected ? 1.5 : 1.0));
            p.setBrush(Qt::NoBrush);
            p.drawPath(shape);
            p.end();
            // Set only after drawing: the painter would otherwise apply the ratio on top of the
            // factor. It makes the 44-pixel pixmap count as 22 wide at scale 2.
            pixmap.setDevicePixelRatio(scale);
            icon.addPixmap(pixmap, mode);
        }
    return icon;
}

} // namespace Devices::SolvaneCommon::Views::Mixer
