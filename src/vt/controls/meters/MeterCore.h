#pragma once
// The part of a meter over one of its bars where the meter's pixels are opaque at every lit
// count (the bar's background is opaque there). It paints those pixels on its own, marked
// opaque, so that a change of that bar's level repaints only it: Qt then neither fills the
// window beneath it nor repaints the meter around it. It takes no input.
#include <QWidget>

namespace Vt::Controls
{

class MeterBase;

class MeterCore final : public QWidget
{
public:
    explicit MeterCore(MeterBase& meter);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    MeterBase& m_meter;
};

} // namespace Vt::Controls
