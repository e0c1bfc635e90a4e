#pragma once
// A level meter of one or two concentric arcs (left outside, right inside). Its size is the
// one set with SetWidth and SetHeight; without both it shows nothing.
#include "vt/controls/meters/ArcMeterStyle.h"
#include "vt/controls/meters/StereoMeter.h"

#include <limits>

namespace Vt::Controls
{

class ArcMeter : public StereoMeter
{
    Q_OBJECT
    Q_PROPERTY(double ArcAngle READ ArcAngle WRITE SetArcAngle)
    Q_PROPERTY(double Thickness READ Thickness WRITE SetThickness)
    Q_PROPERTY(double Width READ Width WRITE SetWidth)
    Q_PROPERTY(double Height READ Height WRITE SetHeight)

public:
    explicit ArcMeter(QWidget* parent = nullptr);

    // The sweep of the arc in degrees; the gap is centred at the bottom.
    double ArcAngle() const { return m_arcAngle; }
    void SetArcAngle(double degrees) { m_arcAngle = degrees; }
    // The width of each arc.
    double Thickness() const { return m_thickness; }
    void SetThickness(double thickness) { m_thickness = thickness; }
    // The meter's set size in device-independent pixels; not a number until set.
    double Width() const { return m_width; }
    void SetWidth(double width) { m_width = width; }
    double Height() const { return m_height; }
    void SetHeight(double height) { m_height = height; }

protected:
    ArcMeterStyle Style() const;
    std::shared_ptr<IMeterContext> GetMeterContext() override;

private:
    double m_arcAngle = 270.0;
    double m_thickness = 3.0;
    double m_width = std::numeric_limits<double>::quiet_NaN();
    double m_height = std::numeric_limits<double>::quiet_NaN();
};

} // namespace Vt::Controls
