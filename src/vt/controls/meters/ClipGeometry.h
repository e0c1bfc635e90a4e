#pragma once
// The shape of a geometric clip, in the clipped visual's coordinates. Qt clips paths without
// antialiasing, so the geometry also keeps the clipped brush, masked once with an antialiased
// fill of the shape: showing a clipped face is then one image draw.
#include <QImage>
#include <QPainterPath>
#include <memory>

namespace Vt::Controls
{

class ClipGeometry
{
public:
    explicit ClipGeometry(QPainterPath path) : m_path(std::move(path)) {}

    const QPainterPath& Path() const { return m_path; }

    // The brush with everything outside the shape made transparent (cached for the last brush).
    const QImage& Masked(const std::shared_ptr<const QImage>& brush) const;

private:
    QPainterPath m_path;
    mutable std::weak_ptr<const QImage> m_maskedFrom;
    mutable QImage m_masked;
};

} // namespace Vt::Controls
