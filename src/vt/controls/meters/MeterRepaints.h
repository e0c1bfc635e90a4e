#pragma once
// Whole-meter repaints of one parent's meters, merged where they lie close together: a tick that
// repaints hundreds of meters side by side then repaints a few rectangles of the parent rather
// than each meter on its own, which costs far less per meter, and paints little more.
#include <QObject>
#include <QRect>
#include <vector>

class QEvent;
class QWidget;

namespace Vt::Controls
{

class MeterRepaints final : public QObject
{
    Q_OBJECT

public:
    // The parent's own, made on first use; the parent owns it.
    static MeterRepaints& Of(QWidget& parent);

    // Repaints an area of the parent (its coordinates) with its next paint.
    void Add(const QRect& area);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    explicit MeterRepaints(QWidget& parent);

    QWidget& m_parent;
    // What was asked for since the parent's last paint.
    std::vector<QRect> m_pending;
};

} // namespace Vt::Controls
