#pragma once
// Icons drawn from a shape in a 24 x 24 box, filled in the button text colour of the icon's
// mode, so that they stay sharp at any scale: the glyphs our fonts lack (the padlock).
#include <QIcon>
#include <QPainterPath>

namespace Vt::Device::Views
{

class ShapeIcon
{
public:
    static constexpr double cBoxSize = 24;

    static QIcon Create(const QPainterPath& shape);

    // A closed padlock with a key hole.
    static QIcon Padlock();
};

} // namespace Vt::Device::Views
