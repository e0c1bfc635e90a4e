/*
 * Ties a dial, a value text or edit field and a formatter to one integer index, m_rawValue. The
 * constructor only creates named parts; OnApplyTemplate, run on the Polish event, finds them,
 * styles them, lays them out and sets m_ready. Until then setters mostly just store their values.
 * Afterwards outside writes, dial turns and typed text all pass through UpdateDial, but only the
 * last two raise OnValueChanged here. Angles and indices are converted with m_dialScale, which
 * ApplyFormatter must recompute whenever the formatter or the dial's range changes.
 */
#include "vt/controls/PotControl.h"
#include "vt/controls/ValueEdit.h"

#include "vt/controls/Dial.h"
#include "vt/controls/DialMath.h"
#include "vt/controls/Theme.h"
#include "vt/controls/Utils.h"

#include "vt/common/PercentFormatter.h"

#include <QEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

#include <algorithm>
#include <exception>

namespace Vt::Controls
{

namespace
{

QFont PixelFont(const QFont& base, double pixels)
{
    QFont font = base;
    font.setPixelSize(std::max(6, qRound(pixels)));
    return font;
}

// Sets both text roles because labels draw with WindowText and line edits with Text. A null widget
// is accepted, since optional parts may have been deleted.
void SetTextColour(QWidget* widget, const QBrush& brush)
{
    if (widget == nullptr)
        return;
    const QBrush disabled = Theme::Application().Brush(QStringLiteral("brushTextDisabled"));
    QPalette palette = widget->palette();
    for (auto role : {QPalette::WindowText, QPalette::Text})
    {
        palette.setBrush(QPalette::Active, role, brush);
        palette.setBrush(QPalette::Inactive, role, brush);
        palette.setBrush(QPalette::Disabled, role, disabled);
    }
    widget->setPalette(palette);
}

// Strips percent signs at both ends but no blanks, so "50 %" becomes "50 " with its blank kept.
// Text made only of percent signs becomes empty.
QString TrimPercent(const QString& text)
{
    qsizetype first = 0;
    qsizetype last = text.size();
    while (first < last && text[first] == QLatin1Char('%'))
        ++first;
    while (last > first && text[last - 1] == QLatin1Char('%'))
        --last;
    return text.mid(first, last - first);
}

} // namespace

// One formatter, made on first use and shared by the controls that are given none of their own.
const PotControl::FormatterPtr& PotControl::DefaultFormatter()
{
    static const FormatterPtr s_defaultFormatter =
        std::make_shared<Vt::Common::PercentFormatter>(0, 1, "0 %");
    return s_defaultFormatter;
}

PotControl::PotControl(QWidget* parent) : QWidget(parent), m_formatter(DefaultFormatter())
{
    m_foreground = Theme::Application().Brush(QStringLiteral("brushTextNormal"));

    // The template: every part a named child of the panel, laid out when it is applied.
    auto* root = new QVBoxLayout(this);
    root->setContentsMargins(0, 0, 0, 0);
    auto* panel = new QWidget(this);
    panel->setObjectName(QString::fromLatin1(PART_Panel));
    root->addWidget(panel);
    auto* dial = new Dial(panel);
    dial->setObjectName(QString::fromLatin1(PART_Dial));
    for (const char* name : {PART_MinimumText, PART_MaximumText, PART_UnitText, PART_ValueText})
    {
        auto* label = new QLabel(panel);
        label->setObjectName(QString::fromLatin1(name));
    }
    auto* edit = new ValueEdit(panel);
    edit->setObjectName(QString::fromLatin1(PART_ValueEdit));
    edit->setAlignment(Qt::AlignCenter);
    auto* separator = new QWidget(panel);
    separator->setObjectName(QString::fromLatin1(PART_SeparatorH));
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
}

PotControl::~PotControl() = default;

// Before the template is applied there is no dial or scale to work with, so the index is stored as
// it is; ApplyFormatter later brings it into range.
void PotControl::SetValue(std::int32_t value)
{
    if (m_ready)
        UpdateDial(value);
    else
        m_rawValue = value;
}

// Returns true only if the index changed, which the dial and edit handlers use to decide whether
// to raise OnValueChanged.
bool PotControl::UpdateDial(std::int32_t rawValue)
{
    if (rawValue == m_rawValue)
        return false;
    m_rawValue = rawValue;
    // While the user drags, the knob stays under the pointer; moving it to the index's exact angle
    // would make it jump. OnDialRotated settles it when the drag ends.
    if (m_dial && !Dragging())
        m_dial->SetValue(AngleOf(m_rawValue));
    UpdateValueText();
    return true;
}

void PotControl::SetFormatter(FormatterPtr formatter)
{
    // Null is ignored, so the formatter can be used elsewhere without a check.
    if (!formatter)
        return;
    m_formatter = std::move(formatter);
    if (m_ready)
        ApplyFormatter();
}

// Needs m_dial, so callers check m_ready first. The index is clamped without raising
// OnValueChanged: with a range of 0 to 100, 120 becomes 100. The scale has to be renewed before
// AngleOf uses it.
void PotControl::ApplyFormatter()
{
    const auto& f = *m_formatter;
    if (m_rawValue > f.MaxIndex())
        m_rawValue = f.MaxIndex();
    else if (m_rawValue < f.MinIndex())
        m_rawValue = f.MinIndex();
    m_dialScale = DialMath::Scale(m_dial->Minimum(), m_dial->Maximum(), f.MinIndex(), f.MaxIndex());
    if (!Dragging())
        m_dial->SetValue(AngleOf(m_rawValue));
    UpdateMinimumText();
    UpdateMaximumText();
    UpdateValueText();
    UpdateEditWidth();
}

void PotControl::SetDialStyle(const Vt::Controls::Style& style)
{
    // Kept even without a dial, so that OnApplyTemplate can apply it later.
    m_dialStyle = style;
    if (!m_dial)
        return;
    style.ApplyTo(*m_dial);
    // The style may change the dial's range: map the index onto the new one.
    if (m_ready)
        ApplyFormatter();
}

void PotControl::SetIsEditableProperty(bool isEditable)
{
    if (isEditable == m_isEditable)
        return;
    m_isEditable = isEditable;
    SetIsEditable(isEditable);
}

// Has no effect before the template is applied; OnApplyTemplate calls it again with the stored
// property.
void PotControl::SetIsEditable(bool isEditable)
{
    if (!m_ready)
        return;
    if (m_valueEdit)
        m_valueEdit->setVisible(isEditable);
    if (m_valueText)
        m_valueText->setVisible(!isEditable);
}

void PotControl::SetForeground(const QBrush& brush)
{
    m_foreground = brush;
    ApplyTextColours();
}

bool PotControl::event(QEvent* event)
{
    // Qt sends Polish before a widget is first shown, which leaves time to set properties after
    // construction.
    if (event->type() == QEvent::Polish)
        OnApplyTemplate();
    return QWidget::event(event);
}

// Takes effect once. Without a dial it returns with m_ready still false, and SetValue goes on
// merely storing the index.
void PotControl::OnApplyTemplate()
{
    if (m_ready)
        return;
    m_dial = Utils::FindChild<Dial>(this, QString::fromLatin1(PART_Dial));
    if (!m_dial)
    {
        qWarning("PotControl: the template has no %s", PART_Dial);
        return;
    }
    connect(m_dial, &Dial::PropertyChanged, this, &PotControl::OnDialRotated);
    if (!m_dialStyle.IsEmpty())
        m_dialStyle.ApplyTo(*m_dial);
    // Applied after the style, so a brush set on the control overrides the style's.
    if (m_dialBrush.style() != Qt::NoBrush)
        m_dial->SetForeground(m_dialBrush);

    m_panel = Utils::FindChild(this, QString::fromLatin1(PART_Panel));

    m_minimumTextBlock = Utils::FindChild<QLabel>(this, QString::fromLatin1(PART_MinimumText));
    m_maximumTextBlock = Utils::FindChild<QLabel>(this, QString::fromLatin1(PART_MaximumText));
    for (QPointer<QLabel>* block : {&m_minimumTextBlock, &m_maximumTextBlock})
    {
        if (!*block)
            continue;
        if (m_showMinMax)
        {
            (*block)->setFont(PixelFont(font(), m_dialFontSize));
        }
        else
        {
            // Deleted rather than hidden, so Layout and the text updates find a null pointer and
            // leave the part out.
            delete block->data();
            *block = nullptr;
        }
    }

    QLabel* unit = Utils::FindChild<QLabel>(this, QString::fromLatin1(PART_UnitText));
    if (unit != nullptr)
    {
        if (!m_unitText.isEmpty())
        {
            unit->setFont(PixelFont(font(), m_dialFontSize));
            unit->setText(m_unitText);
        }
        else
        {
            delete unit;
            // Layout and SetTextColour both receive this pointer below and treat null as no unit.
            unit = nullptr;
        }
    }

    m_valueEdit = Utils::FindChild<ValueEdit>(this, QString::fromLatin1(PART_ValueEdit));
    if (m_valueEdit)
    {
        m_valueEdit->setFont(PixelFont(font(), m_dialFontSize + 1.0));
        // The filter is what commits typed text on Enter and on loss of focus.
        m_valueEdit->installEventFilter(this);
    }
    m_valueText = Utils::FindChild<QLabel>(this, QString::fromLatin1(PART_ValueText));
    if (m_valueText)
    {
        m_valueText->setFont(PixelFont(font(), m_dialFontSize + 1.0));
        m_valueText->setAlignment(Qt::AlignCenter);
    }

    Layout(unit);
    SetTextColour(unit, Theme::Application().Brush(QStringLiteral("brushTextDim")));
    ApplyTextColours();

    // Must be set before SetIsEditable, which returns at once while the control is not ready.
    m_ready = true;
    ApplyFormatter();
    SetIsEditable(m_isEditable);
}

void PotControl::Layout(QLabel* unit)
{
    QWidget* host = m_panel ? m_panel.data() : this;
    // A widget holds one layout at a time, so the old one has to go before the grid can be
    // installed. Deleting a layout does not delete the widgets it arranged.
    delete host->layout();
    auto* grid = new QGridLayout(host);
    grid->setContentsMargins(0, 0, 0, 0);
    grid->setHorizontalSpacing(2);
    grid->setVerticalSpacing(1);
    QWidget* separator = Utils::FindChild(this, QString::fromLatin1(PART_SeparatorH));

    if (m_orientation == Qt::Vertical)
    {
        // Dial at the left, the value and the unit beside it.
        grid->addWidget(m_dial, 0, 1, 2, 1, Qt::AlignCenter);
        if (m_minimumTextBlock)
            grid->addWidget(m_minimumTextBlock, 0, 0, 2, 1, Qt::AlignRight | Qt::AlignBottom);
        if (m_maximumTextBlock)
            grid->addWidget(m_maximumTextBlock, 0, 2, 2, 1, Qt::AlignLeft | Qt::AlignBottom);
        if (separator != nullptr)
        {
            separator->setMinimumWidth(10);
            grid->addWidget(separator, 0, 3, 2, 1);
        }
        // Edit and label share a cell, as SetIsEditable shows only one of them.
        if (m_valueEdit)
            grid->addWidget(m_valueEdit, 0, 4, Qt::AlignLeft | Qt::AlignBottom);
        if (m_valueText)
            grid->addWidget(m_valueText, 0, 4, Qt::AlignLeft | Qt::AlignBottom);
        if (unit != nullptr)
            grid->addWidget(unit, 1, 4, Qt::AlignLeft | Qt::AlignTop);
        return;
    }

    // The ends' texts by the ends of the dial's arc, the value and the unit below it.
    grid->addWidget(m_dial, 0, 1, Qt::AlignCenter);
    if (m_minimumTextBlock)
        grid->addWidget(m_minimumTextBlock, 0, 0, Qt::AlignRight | Qt::AlignBottom);
    if (m_maximumTextBlock)
        grid->addWidget(m_maximumTextBlock, 0, 2, Qt::AlignLeft | Qt::AlignBottom);
    // This arrangement gives the separator no cell, so it is hidden instead of being left unplaced
    // on the panel.
    if (separator != nullptr)
        separator->hide();
    auto* valueRow = new QHBoxLayout;
    valueRow->setSpacing(3);
    valueRow->addStretch(1);
    if (m_valueEdit)
        valueRow->addWidget(m_valueEdit);
    if (m_valueText)
        valueRow->addWidget(m_valueText);
    if (unit != nullptr)
        valueRow->addWidget(unit);
    // Together with the stretch at the front, this centres the row under the dial's three columns.
    valueRow->addStretch(1);
    grid->addLayout(valueRow, 1, 0, 1, 3);
}

void PotControl::ApplyTextColours()
{
    const Theme& theme = Theme::Application();
    const QBrush dim = theme.Brush(QStringLiteral("brushTextDim"));
    SetTextColour(m_minimumTextBlock, dim);
    SetTextColour(m_maximumTextBlock, dim);
    SetTextColour(m_valueText, m_foreground);
    if (m_valueEdit)
    {
        m_valueEdit->SetColours({theme.Color(QStringLiteral("brushEditBackground")), m_foreground.color(),
                                 theme.Color(QStringLiteral("brushBorders")),
                                 theme.Color(QStringLiteral("brushAccent")),
                                 theme.Color(QStringLiteral("brushTextDisabled"))});
    }
}

bool PotControl::Dragging() const
{
    // The dial's mouse capture stands for a drag in progress.
    return m_dial && m_dial->HasCapture();
}

double PotControl::AngleOf(std::int32_t index) const
{
    return DialMath::IndexToAngle(index, m_formatter->MinIndex(), m_dialScale, m_dial->Minimum());
}

void PotControl::OnDialRotated(const QString& propertyName)
{
    // A null name marks the end of a drag; any other name is handled as a change of the dial's
    // value.
    if (propertyName.isNull())
    {
        // The drag has ended: settle the knob exactly on the index's position.
        if (!Dragging())
            m_dial->SetValue(AngleOf(m_rawValue));
        return;
    }
    const std::int32_t index =
        DialMath::AngleToIndex(m_dial->Value(), m_formatter->MinIndex(), m_dialScale, m_dial->Minimum());
    // Neighbouring angles can map to the same index, so small movements within one step raise
    // nothing.
    if (UpdateDial(index))
        OnValueChanged.Raise(m_id, index);
}

QString PotControl::FormatIndex(std::int32_t index) const
{
    // An index pushed by a view model may lie outside the formatter's range, and some
    // formatters cannot print such an index: show nothing rather than fail.
    try
    {
        return QString::fromStdString(m_formatter->Format(index));
    }
    catch (const std::exception&)
    {
        return {};
    }
}

// Overwrites whatever stands in the edit field, including text not yet committed.
void PotControl::UpdateValueText()
{
    const QString text = FormatIndex(m_rawValue);
    if (m_valueEdit)
        m_valueEdit->setText(text);
    if (m_valueText)
        m_valueText->setText(text);
}

void PotControl::UpdateMinimumText()
{
    if (m_minimumTextBlock)
        m_minimumTextBlock->setText(QString::fromStdString(m_formatter->MinimumText()));
}

void PotControl::UpdateMaximumText()
{
    if (m_maximumTextBlock)
        m_maximumTextBlock->setText(QString::fromStdString(m_formatter->MaximumText()));
}

void PotControl::UpdateEditWidth()
{
    if (!m_valueEdit && !m_valueText)
        return;
    // Wide enough for the widest text of the range, so the box does not jump while turning.
    const QFontMetrics metrics(m_valueEdit ? m_valueEdit->font() : m_valueText->font());
    int widest = metrics.horizontalAdvance(QStringLiteral("-00.0"));
    // Only the texts of the two ends and the sample above are measured, not every index in
    // between.
    for (const auto& text : {m_formatter->MinimumText(), m_formatter->MaximumText()})
        widest = std::max(widest, metrics.horizontalAdvance(QString::fromStdString(text)));
    if (m_valueEdit)
        m_valueEdit->setFixedWidth(widest + 8);
    if (m_valueText)
        m_valueText->setMinimumWidth(widest + 2);
}

// A changed index is announced, and UpdateDial has already refreshed the text. If the index is
// unchanged or the text cannot be parsed, the last line puts the formatter's own text back in
// place of what was typed.
void PotControl::CommitTypedValue()
{
    if (!m_valueEdit)
        return;
    try
    {
        const QString text = TrimPercent(m_valueEdit->text());
        const std::int32_t index = m_formatter->Parse(text.toStdString());
        if (UpdateDial(index))
        {
            OnValueChanged.Raise(m_id, index);
            return;
        }
    }
    catch (const std::exception&)
    {
        // Text that is no value leaves the index as it is.
    }
    UpdateValueText();
}

bool PotControl::eventFilter(QObject* watched, QEvent* event)
{
    if (watched != m_valueEdit)
        return QWidget::eventFilter(watched, event);
    switch (event->type())
    {
    case QEvent::KeyPress:
    {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key != Qt::Key_Return && key != Qt::Key_Enter)
            return false;
        // Moving the focus on commits; where there is nowhere to go, commit here.
        focusNextChild();
        // If the focus did move, FocusOut has already committed the text; the check avoids a
        // second commit. Returning true keeps the key from travelling on, for instance to a
        // dialog's default button.
        if (m_valueEdit->hasFocus())
            CommitTypedValue();
        return true;
    }
    case QEvent::FocusIn:
        // Queued because a mouse click that gives the focus is handled after this event and would
        // clear a selection made now.
        QMetaObject::invokeMethod(m_valueEdit, &QLineEdit::selectAll, Qt::QueuedConnection);
        return false;
    case QEvent::FocusOut:
        CommitTypedValue();
        return false;
    default:
        return false;
    }
}

} // namespace Vt::Controls
