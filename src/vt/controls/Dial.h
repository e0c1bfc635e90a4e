#pragma once
// A rotary knob turned with the pointer. Its value is an angle in degrees within
// [Minimum, Maximum]; the pot control maps it to an index.
//
// The knob is the child widget "knob", which takes the pointer input. Its own frame is a
// quarter turn round from the screen's, so that the zero direction of the angles points
// straight down and the default range 45..315 leaves the dead zone at the bottom: 45 is
// the lower left end, 180 the top, 315 the lower right end.
#include <QBrush>
#include <QPointF>
#include <QSizeF>
#include <QString>
#include <QWidget>

class QPainter;

namespace Vt::Controls
{

class Dial : public QWidget
{
    Q_OBJECT
    Q_PROPERTY(double Value READ Value WRITE SetValueProperty)
    Q_PROPERTY(double Minimum READ Minimum WRITE SetMinimum)
    Q_PROPERTY(double Maximum READ Maximum WRITE SetMaximum)
    Q_PROPERTY(QBrush BodyBrush READ BodyBrush WRITE SetBodyBrush)
    Q_PROPERTY(QBrush VeilBrush READ VeilBrush WRITE SetVeilBrush)
    Q_PROPERTY(QBrush Foreground READ Foreground WRITE SetForeground)
    Q_PROPERTY(int Diameter READ Diameter WRITE SetDiameter)

public:
    static constexpr double cDefaultMinimum = 45.0;
    static constexpr double cDefaultMaximum = 315.0;
    static constexpr int cDefaultDiameter = 44;

    explicit Dial(QWidget* parent = nullptr);

    double Value() const { return m_value; }
    // The write of the property: ignored while the user drags (the drag wins).
    void SetValueProperty(double value);
    // Clamps, shows and stores the value; returns what was stored.
    double SetValue(double value);

    double Minimum() const { return m_minimum; }
    void SetMinimum(double minimum);
    double Maximum() const { return m_maximum; }
    void SetMaximum(double maximum);

    QBrush BodyBrush() const { return m_bodyBrush; }
    void SetBodyBrush(const QBrush& brush);
    QBrush VeilBrush() const { return m_veilBrush; }
    void SetVeilBrush(const QBrush& brush);
    QBrush Foreground() const { return m_foreground; }
    void SetForeground(const QBrush& brush);
    int Diameter() const { return m_diameter; }
    void SetDiameter(int diameter);

    bool HasCapture() const { return m_hasCapture; }

    // Angle of a point given in the knob widget's coordinates.
    double GetAngle(const QPointF& point) const;
    // Moves the dial to the angle by the dead-zone rule; raises "Value" when it moved.
    void SetPosition(double angle);

    // Where on the knob widget an angle points, at the given fraction of the radius.
    QPointF PointOf(double angle, double radiusFraction = 0.8) const;

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

signals:
    // "Value" when the user turned the dial to a new angle; a null name when a drag ended.
    void PropertyChanged(const QString& propertyName);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void changeEvent(QEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    void UpdateVisualState();
    void EndDrag();
    void PaintKnob(QPainter& painter) const;

    QWidget* m_knob;
    bool m_hasCapture = false;
    bool m_disabledState = false;
    double m_value;
    double m_minimum = cDefaultMinimum;
    double m_maximum = cDefaultMaximum;
    int m_diameter = cDefaultDiameter;
    QBrush m_bodyBrush;
    QBrush m_veilBrush;
    QBrush m_foreground;
};

} // namespace Vt::Controls
