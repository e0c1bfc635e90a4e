/*
 * Holds the settings of a bar meter and turns them into a drawing context on request. The setters
 * only store their value; Style gathers the stored values, together with those kept by
 * StereoMeter, into a BarMeterStyle, and GetMeterContext passes that on to the source. A change
 * therefore has no effect on the drawing until the context is requested again.
 */
#pragma once
// A level meter of one or two straight bars, vertical or horizontal, with an optional scale.
#include "vt/controls/meters/BarMeterStyle.h"
#include "vt/controls/meters/MeterLabelsPosition.h"
#include "vt/controls/meters/StereoMeter.h"

#include <QColor>
#include <QFont>
#include <QString>
#include <limits>

namespace Vt::Controls
{

// The properties declare no NOTIFY signal, so Qt's property system does not announce a change to
// anyone.
class BarMeter : public StereoMeter
{
    Q_OBJECT
    Q_PROPERTY(double BarWidth READ BarWidth WRITE SetBarWidth)
    Q_PROPERTY(double BarLength READ BarLength WRITE SetBarLength)
    Q_PROPERTY(Vt::Controls::MeterLabelsPosition LabelsPosition READ LabelsPosition WRITE SetLabelsPosition)
    Q_PROPERTY(Qt::Orientation Orientation READ Orientation WRITE SetOrientation)
    Q_PROPERTY(double LabelWidth READ LabelWidth WRITE SetLabelWidth)
    Q_PROPERTY(double LabelMargin READ LabelMargin WRITE SetLabelMargin)
    Q_PROPERTY(QString FontFamily READ FontFamily WRITE SetFontFamily)
    Q_PROPERTY(double FontSize READ FontSize WRITE SetFontSize)
    Q_PROPERTY(int FontWeight READ FontWeight WRITE SetFontWeight)
    Q_PROPERTY(QColor Foreground READ Foreground WRITE SetForeground)

public:
    explicit BarMeter(QWidget* parent = nullptr);

    double BarWidth() const { return m_barWidth; }
    // Like the other setters here, it stores the value as given, without a range check or a
    // request to redraw.
    void SetBarWidth(double width) { m_barWidth = width; }
    double BarLength() const { return m_barLength; }
    void SetBarLength(double length) { m_barLength = length; }
    Vt::Controls::MeterLabelsPosition LabelsPosition() const { return m_labelsPosition; }
    void SetLabelsPosition(Vt::Controls::MeterLabelsPosition position) { m_labelsPosition = position; }
    Qt::Orientation Orientation() const { return m_orientation; }
    void SetOrientation(Qt::Orientation orientation) { m_orientation = orientation; }
    // Not a number: as wide as the widest label needs.
    double LabelWidth() const { return m_labelWidth; }
    void SetLabelWidth(double width) { m_labelWidth = width; }
    double LabelMargin() const { return m_labelMargin; }
    void SetLabelMargin(double margin) { m_labelMargin = margin; }
    // Empty: the platform's default font.
    QString FontFamily() const { return m_fontFamily; }
    void SetFontFamily(const QString& family) { m_fontFamily = family; }
    double FontSize() const { return m_fontSize; }
    void SetFontSize(double size) { m_fontSize = size; }
    int FontWeight() const { return m_fontWeight; }
    // The weight is a number on QFont's own scale, as the default QFont::Normal shows.
    void SetFontWeight(int weight) { m_fontWeight = weight; }
    QColor Foreground() const { return m_foreground; }
    void SetForeground(const QColor& colour) { m_foreground = colour; }

protected:
    // The style of the current properties; both groups off (a plain bar meter).
    BarMeterStyle Style() const;
    std::shared_ptr<IMeterContext> GetMeterContext() override;

private:
    double m_barWidth = 6.0;
    double m_barLength = 161.0;
    Vt::Controls::MeterLabelsPosition m_labelsPosition = MeterLabelsPosition::None;
    Qt::Orientation m_orientation = Qt::Vertical;
    // Not-a-number compares unequal even to itself, so test for the unset width with std::isnan
    // and not with ==.
    double m_labelWidth = std::numeric_limits<double>::quiet_NaN();
    double m_labelMargin = 4.0;
    QString m_fontFamily;
    double m_fontSize = 11.0;
    int m_fontWeight = QFont::Normal;
    // The value is read as alpha, red, green, blue, so this is opaque black; fromRgba keeps the
    // alpha byte, which fromRgb would ignore.
    QColor m_foreground = QColor::fromRgba(0xFF000000);
};

} // namespace Vt::Controls
