#pragma once
// Renders a widget as the screen would show it at a display scale, and keeps the picture
// as PNG in the folder named by TC_GRAB_DIR (when set) so the look can be checked by eye.
#include <QDir>
#include <QImage>
#include <QLayout>
#include <QPainter>
#include <QPixmap>
#include <QString>
#include <QWidget>

namespace TestSupport
{

inline QImage GrabAt(QWidget& widget, qreal scale, const QString& name = {})
{
    widget.ensurePolished();
    if (widget.layout() != nullptr)
        widget.layout()->activate();
    QPixmap pixmap(widget.size() * scale);
    pixmap.setDevicePixelRatio(scale);
    pixmap.fill(widget.palette().color(QPalette::Window));
    widget.render(&pixmap);
    QImage image = pixmap.toImage();
    const QString dir = qEnvironmentVariable("TC_GRAB_DIR");
    if (!name.isEmpty() && !dir.isEmpty())
    {
        QDir().mkpath(dir);
        image.save(QDir(dir).filePath(QStringLiteral("%1@%2x.png").arg(name).arg(scale)));
    }
    return image;
}

} // namespace TestSupport
