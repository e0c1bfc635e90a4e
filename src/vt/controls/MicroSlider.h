#pragma once
// A small horizontal slider for integer settings with a centre (pan, balance and the like):
// a track with a thumb, placed by its left offset, and an optional value text below.
//
// The value lies between MinValue and MaxValue in multiples of Step. Dragging and the wheel
// raise OnValueChanged, once per change; a double click returns the value to 0 (or the
// nearest allowed value). A value written by code is silent, and is ignored while the user
// drags.
#include "vt/common/ValueFormatter.h"
#include "vt/lib/Event.h"

#include <QPointer>
#include <QWidget>

#include <cstdint>
#include <memory>

class QLabel;

namespace Vt::Controls
{

class MicroSlider : public QWidget
{
    Q_OBJECT
    Q_PROPERTY(int Value READ Value WRITE SetValueProperty)
    Q_PROPERTY(int MinValue READ MinValue WRITE SetMinValue)
    Q_PROPERTY(int MaxValue READ MaxValue WRITE SetMaxValue)
    Q_PROPERTY(int Step READ Step WRITE SetStep)
    Q_PROPERTY(int Id READ Id WRITE SetId)
    Q_PROPERTY(bool HasText READ HasText WRITE SetHasText)

public:
    using FormatterPtr = std::shared_ptr<const Vt::Common::ValueFormatter>;

    static constexpr const char* PART_Thumb = "PART_Thumb";
    static constexpr const char* PART_Text = "PART_Text";

    // -7 to 7 shown as plain integers; it gives only the text, not the range.
    static const FormatterPtr& DefaultFormatter();

    explicit MicroSlider(QWidget* parent = nullptr);
    ~MicroSlider() override;

    std::int32_t Value() const { return m_value; }
    // The write of the property: ignored while the user drags.
    void SetValueProperty(std::int32_t value);
    // Snaps to Step, clamps, shows; raises OnValueChanged when notify and it changed.
    void SetValue(std::int32_t value, bool notify);

    // Plain settings: writing them neither re-clamps nor repaints.
    std::int32_t MinValue() const { return m_minValue; }
    void SetMinValue(std::int32_t value) { m_minValue = value; }
    std::int32_t MaxValue() const { return m_maxValue; }
    void SetMaxValue(std::int32_t value) { m_maxValue = value; }
    std::int32_t Step() const { return m_step; }
    // A step below 1 is taken as 1.
    void SetStep(std::int32_t step) { m_step = step < 1 ? 1 : step; }

    const FormatterPtr& Formatter() const { return m_formatter; }
    // A formatter gives its index range to the slider; null changes nothing.
    void SetFormatter(FormatterPtr formatter);

    int Id() const { return m_id; }
    void SetId(int id) { m_id = id; }
    bool HasText() const { return m_hasText; }
    void SetHasText(bool hasText);

    bool IsDragging() const { return m_hasCapture; }

    // (Id, new value) for every change the user makes.
    Vt::Lib::Event<std::int32_t, std::int32_t> OnValueChanged;

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    bool event(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void changeEvent(QEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;

private:
    void OnApplyTemplate();
    void OnSizeChanged();
    void Repaint();
    void ShowText(bool show);
    void EndDrag();
    QString FormatValue() const;
    double ThumbWidth() const;

    std::int32_t m_value = 0;
    std::int32_t m_minValue = -127;
    std::int32_t m_maxValue = 127;
    std::int32_t m_step = 1;
    int m_id = 0;
    bool m_hasText = true;
    bool m_hasCapture = false;
    bool m_templateApplied = false;
    double m_travel = 0.0;
    double m_unit = 0.0;
    FormatterPtr m_formatter;

    QPointer<QWidget> m_thumb;
    QPointer<QLabel> m_text;
};

} // namespace Vt::Controls
