#pragma once
// The part of a bar where it is opaque at every lit count, because what lies beneath it in its
// parent's brush is opaque there, with that part drawn ready, unlit and lit, in opaque images:
// a repaint there writes each pixel once, by a plain copy, and draws nothing beneath it.
#include <QImage>
#include <QPoint>
#include <QRect>
#include <memory>

namespace Vt::Controls
{

struct OpaqueCore
{
    // Pixels of the bar's brush; empty where there is no core.
    QRect Area;
    // Where the bar's brush lies in its parent's brush, in pixels: the images hold true there only.
    QPoint Origin;
    // The size of the bar's brush: the parent's brush beneath it, and the bar's brush drawn over that.
    std::shared_ptr<const QImage> Unlit;
    std::shared_ptr<const QImage> Lit;

    bool IsEmpty() const { return Area.isEmpty() || !Unlit || !Lit; }
};

} // namespace Vt::Controls
