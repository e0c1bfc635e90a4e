#pragma once
// A frame the user taps to select what it shows (a master button, a DC pin): a left click on it
// raises Tapped; while the pointer is over it and hovering is allowed, its outline is gray.
#include <QFrame>

#include <functional>

namespace Devices::SolvaneCommon::Views::Settings
{

class TapFrame : public QFrame
{
    Q_OBJECT

public:
    explicit TapFrame(QWidget* parent = nullptr);
    ~TapFrame() override;

    // Whether a hover outlines the frame now (for example not while it is the selection).
    void SetHoverAllowed(std::function<bool()> allowed) { m_hoverAllowed = std::move(allowed); }
    bool IsOutlined() const { return m_outlined; }

signals:
    void Tapped();

protected:
    void mouseReleaseEvent(QMouseEvent* event) override;
    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    std::function<bool()> m_hoverAllowed;
    bool m_outlined = false;
};

} // namespace Devices::SolvaneCommon::Views::Settings
