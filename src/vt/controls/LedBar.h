#pragma once
// A column of LEDs in three groups, green at the bottom, then amber, then red, driven either
// by a meter level (with the meters' rise, hold and fall) against a thresholds array, or
// directly by a bit mask of lit LEDs. LED 0 is the lowest green LED.
//
// The LEDs are made when the template is applied (before the bar is first shown, or by
// ApplyTemplate): later changes of the counts, sizes or styles wait for the next application.
// Only the vertical bar exists.
#include "vt/controls/Style.h"
#include "vt/controls/core/Ballistics.h"

#include <QPointer>
#include <QWidget>

#include <cstdint>
#include <vector>

namespace Vt::Controls
{

class OnOffIndicator;

class LedBar : public QWidget
{
    Q_OBJECT
    Q_PROPERTY(Qt::Orientation Orientation READ Orientation WRITE SetOrientation)
    Q_PROPERTY(double LedSize READ LedSize WRITE SetLedSize)
    Q_PROPERTY(double LedSpacing READ LedSpacing WRITE SetLedSpacing)
    Q_PROPERTY(int NumRedLeds READ NumRedLeds WRITE SetNumRedLeds)
    Q_PROPERTY(int NumAmberLeds READ NumAmberLeds WRITE SetNumAmberLeds)
    Q_PROPERTY(int NumGreenLeds READ NumGreenLeds WRITE SetNumGreenLeds)
    Q_PROPERTY(Vt::Controls::Style LedRedStyle READ LedRedStyle WRITE SetLedRedStyle)
    Q_PROPERTY(Vt::Controls::Style LedAmberStyle READ LedAmberStyle WRITE SetLedAmberStyle)
    Q_PROPERTY(Vt::Controls::Style LedGreenStyle READ LedGreenStyle WRITE SetLedGreenStyle)

public:
    explicit LedBar(QWidget* parent = nullptr);

    Qt::Orientation Orientation() const { return m_orientation; }
    void SetOrientation(Qt::Orientation orientation) { m_orientation = orientation; }
    double LedSize() const { return m_ledSize; }
    void SetLedSize(double size) { m_ledSize = size; }
    double LedSpacing() const { return m_ledSpacing; }
    void SetLedSpacing(double spacing) { m_ledSpacing = spacing; }
    int NumRedLeds() const { return m_numRedLeds; }
    void SetNumRedLeds(int count) { m_numRedLeds = count; }
    int NumAmberLeds() const { return m_numAmberLeds; }
    void SetNumAmberLeds(int count) { m_numAmberLeds = count; }
    int NumGreenLeds() const { return m_numGreenLeds; }
    void SetNumGreenLeds(int count) { m_numGreenLeds = count; }
    // A group without a style of its own gets lamps in its colour.
    Vt::Controls::Style LedRedStyle() const { return m_ledRedStyle; }
    void SetLedRedStyle(const Vt::Controls::Style& style) { m_ledRedStyle = style; }
    Vt::Controls::Style LedAmberStyle() const { return m_ledAmberStyle; }
    void SetLedAmberStyle(const Vt::Controls::Style& style) { m_ledAmberStyle = style; }
    Vt::Controls::Style LedGreenStyle() const { return m_ledGreenStyle; }
    void SetLedGreenStyle(const Vt::Controls::Style& style) { m_ledGreenStyle = style; }

    // Meter levels, one per LED: index 0 the highest, the last the lowest.
    const std::vector<std::uint32_t>& Thresholds() const { return m_thresholds; }
    void SetThresholds(std::vector<std::uint32_t> thresholds);

    // The shown level after ballistics. Setting it has effect once the LEDs and the
    // thresholds are in place; on a bar turned horizontal it throws std::logic_error.
    std::uint32_t Value() const { return m_ballistics.Value(); }
    void SetValue(std::uint32_t level);

    // Lights LED i exactly when bit i is set; no ballistics, thresholds not needed.
    void SetSegments(std::uint32_t mask);

    // Makes the LEDs from the current properties; a horizontal bar throws std::logic_error.
    void ApplyTemplate();

    int NumLeds() const { return m_numLeds; }
    OnOffIndicator* Led(int index) const;

protected:
    bool event(QEvent* event) override;

private:
    void Show(int lit);

    QPointer<QWidget> m_panel;
    std::vector<OnOffIndicator*> m_leds;
    int m_numLeds = 0;
    std::vector<std::uint32_t> m_thresholds;
    Ballistics m_ballistics;
    std::uint32_t m_segments = 0;
    bool m_ready = false;
    bool m_templateApplied = false;

    Qt::Orientation m_orientation = Qt::Vertical;
    double m_ledSize = 11.0;
    double m_ledSpacing = 3.0;
    int m_numRedLeds = 4;
    int m_numAmberLeds = 4;
    int m_numGreenLeds = 7;
    Vt::Controls::Style m_ledRedStyle;
    Vt::Controls::Style m_ledAmberStyle;
    Vt::Controls::Style m_ledGreenStyle;
};

} // namespace Vt::Controls
