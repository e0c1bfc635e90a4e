#pragma once
// A filled and stroked geometry (an ellipse unless a path is given), scaled to the widget:
// the shape element of the control templates, such as a button's LED.
#include <QBrush>
#include <QPainterPath>
#include <QWidget>

namespace Vt::Controls
{

class Shape : public QWidget
{
    Q_OBJECT
    Q_PROPERTY(QBrush Fill READ Fill WRITE SetFill)
    Q_PROPERTY(QBrush Stroke READ Stroke WRITE SetStroke)
    Q_PROPERTY(double StrokeThickness READ StrokeThickness WRITE SetStrokeThickness)

public:
    explicit Shape(QWidget* parent = nullptr);

    QBrush Fill() const { return m_fill; }
    void SetFill(const QBrush& fill);
    QBrush Stroke() const { return m_stroke; }
    void SetStroke(const QBrush& stroke);
    double StrokeThickness() const { return m_strokeThickness; }
    void SetStrokeThickness(double thickness);

    // The geometry, stretched to fill the widget; an empty path draws an ellipse.
    void SetPath(const QPainterPath& path);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QBrush m_fill;
    QBrush m_stroke;
    double m_strokeThickness = 0.0;
    QPainterPath m_path;
};

} // namespace Vt::Controls
