#pragma once
// Drives the pointer through the window system, as a real mouse does: presses, moves with
// the buttons held and releases reach the widget under the pointer (or the one that holds
// the implicit grab), with positions given in the target widget's coordinates.
#include <QPoint>
#include <QPointF>
#include <QTest>
#include <QWidget>
#include <QWindow>

namespace Vt::Controls::Testing
{

class PointerDriver
{
public:
    explicit PointerDriver(QWidget& target) : m_target(target) {}

    void Press(QPointF at, Qt::MouseButton button = Qt::LeftButton)
    {
        m_button = button;
        QTest::mousePress(Window(), button, {}, ToWindow(at));
    }
    void Move(QPointF to) { QTest::mouseMove(Window(), ToWindow(to)); }
    void Release(QPointF at) { QTest::mouseRelease(Window(), m_button, {}, ToWindow(at)); }
    void DoubleClick(QPointF at) { QTest::mouseDClick(Window(), Qt::LeftButton, {}, ToWindow(at)); }

private:
    QWindow* Window() const { return m_target.window()->windowHandle(); }
    QPoint ToWindow(QPointF at) const { return m_target.mapTo(m_target.window(), at.toPoint()); }

    QWidget& m_target;
    Qt::MouseButton m_button = Qt::LeftButton;
};

} // namespace Vt::Controls::Testing
