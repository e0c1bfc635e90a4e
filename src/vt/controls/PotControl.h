#pragma once
// A rotary pot over an integer index: a dial, the value as text or in an edit box, and
// optional minimum, maximum and unit texts. A value formatter turns the index into text,
// typed text back into an index, and gives the index range the dial's angle covers.
//
// Only the user raises OnValueChanged (by turning the dial or typing a value), once per
// change of the index; a value written by code moves the dial and the texts silently, and
// does not move the knob while the user drags it.
//
// The template's parts are child widgets named by the PART_ constants. They are looked up
// and laid out once, when the template is applied (at the first polish, before the pot is
// first shown); the properties read then are DialFontSize, UnitText, DialBrush, ShowMinMax
// and Orientation.
#include "vt/controls/Style.h"

#include "vt/common/ValueFormatter.h"
#include "vt/lib/Event.h"

#include <QBrush>
#include <QPointer>
#include <QString>
#include <QWidget>

#include <cstdint>
#include <memory>

class QLabel;

namespace Vt::Controls
{

class Dial;
class ValueEdit;

class PotControl : public QWidget
{
    Q_OBJECT
    Q_PROPERTY(double DialFontSize READ DialFontSize WRITE SetDialFontSize)
    Q_PROPERTY(QString UnitText READ UnitText WRITE SetUnitText)
    Q_PROPERTY(QBrush DialBrush READ DialBrush WRITE SetDialBrush)
    Q_PROPERTY(bool ShowMinMax READ ShowMinMax WRITE SetShowMinMax)
    Q_PROPERTY(bool IsEditable READ IsEditable WRITE SetIsEditableProperty)
    Q_PROPERTY(Qt::Orientation Orientation READ Orientation WRITE SetOrientation)
    Q_PROPERTY(int Id READ Id WRITE SetId)
    Q_PROPERTY(int Value READ Value WRITE SetValue)
    Q_PROPERTY(QBrush Foreground READ Foreground WRITE SetForeground)

public:
    using FormatterPtr = std::shared_ptr<const Vt::Common::ValueFormatter>;

    static constexpr const char* PART_Dial = "PART_Dial";
    static constexpr const char* PART_MinimumText = "PART_MinimumText";
    static constexpr const char* PART_MaximumText = "PART_MaximumText";
    static constexpr const char* PART_UnitText = "PART_UnitText";
    static constexpr const char* PART_ValueEdit = "PART_ValueEdit";
    static constexpr const char* PART_ValueText = "PART_ValueText";
    static constexpr const char* PART_SeparatorH = "PART_SeparatorH";
    static constexpr const char* PART_Panel = "PART_Panel";

    // 0 to 1 shown as "0 %" to "100 %", until a formatter is given.
    static const FormatterPtr& DefaultFormatter();

    explicit PotControl(QWidget* parent = nullptr);
    ~PotControl() override;

    // The index. Writing it never raises OnValueChanged.
    std::int32_t Value() const { return m_rawValue; }
    void SetValue(std::int32_t value);
    // Takes a new index; returns whether it changed.
    bool UpdateDial(std::int32_t rawValue);

    const FormatterPtr& Formatter() const { return m_formatter; }
    void SetFormatter(FormatterPtr formatter);

    const Vt::Controls::Style& DialStyle() const { return m_dialStyle; }
    void SetDialStyle(const Vt::Controls::Style& style);

    double DialFontSize() const { return m_dialFontSize; }
    void SetDialFontSize(double size) { m_dialFontSize = size; }
    QString UnitText() const { return m_unitText; }
    void SetUnitText(const QString& text) { m_unitText = text; }
    QBrush DialBrush() const { return m_dialBrush; }
    void SetDialBrush(const QBrush& brush) { m_dialBrush = brush; }
    bool ShowMinMax() const { return m_showMinMax; }
    void SetShowMinMax(bool show) { m_showMinMax = show; }
    bool IsEditable() const { return m_isEditable; }
    void SetIsEditableProperty(bool isEditable);
    Qt::Orientation Orientation() const { return m_orientation; }
    void SetOrientation(Qt::Orientation orientation) { m_orientation = orientation; }
    int Id() const { return m_id; }
    void SetId(int id) { m_id = id; }
    QBrush Foreground() const { return m_foreground; }
    void SetForeground(const QBrush& brush);

    bool IsReady() const { return m_ready; }
    // Finds and lays out the template's parts; runs once, by itself at the first polish.
    void OnApplyTemplate();

    // (Id, new index) for every change the user makes.
    Vt::Lib::Event<std::int32_t, std::int32_t> OnValueChanged;

protected:
    bool event(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void ApplyFormatter();
    void SetIsEditable(bool isEditable);
    void OnDialRotated(const QString& propertyName);
    void CommitTypedValue();
    void PlaceDial();
    double AngleOf(std::int32_t index) const;
    QString FormatIndex(std::int32_t index) const;
    void UpdateValueText();
    void UpdateMinimumText();
    void UpdateMaximumText();
    void UpdateEditWidth();
    void ApplyTextColours();
    bool Dragging() const;
    void Layout(QLabel* unit);

    std::int32_t m_rawValue = 0;
    double m_dialScale = 1.0;
    bool m_ready = false;
    FormatterPtr m_formatter;
    Vt::Controls::Style m_dialStyle;
    double m_dialFontSize = 10.0;
    QString m_unitText;
    QBrush m_dialBrush;
    bool m_showMinMax = false;
    bool m_isEditable = false;
    Qt::Orientation m_orientation = Qt::Horizontal;
    int m_id = 0;
    QBrush m_foreground;

    QPointer<Dial> m_dial;
    QPointer<QLabel> m_minimumTextBlock;
    QPointer<QLabel> m_maximumTextBlock;
    QPointer<QLabel> m_valueText;
    QPointer<ValueEdit> m_valueEdit;
    QPointer<QWidget> m_panel;
};

} // namespace Vt::Controls
