/*
 * Turns pointer and wheel input into a snapped, clamped integer and keeps the thumb, the painted
 * track and the text in step with it. Every change of the value goes through SetValue, which acts
 * only when the snapped result differs from the current one. OnSizeChanged derives the pixels per
 * unit from the width, the thumb and the range, and Repaint, dragging and painting share that
 * scale. The child widgets are made in the constructor but bound at the Polish event, so until
 * then the thumb counts as 0 wide and the text is not written.
 */
#include "vt/controls/MicroSlider.h"

#include "vt/controls/Theme.h"
#include "vt/controls/Utils.h"

#include "vt/common/IndexFormatter.h"

#include <QEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPointingDevice>
#include <QVBoxLayout>
#include <QWheelEvent>

#include <algorithm>
#include <cmath>
#include <exception>
#include <limits>

namespace Vt::Controls
{

namespace
{

// The thumb is this tall, and the layout's top margin is one pixel more, so the text starts below
// the track.
constexpr int cTrackHeight = 14;
constexpr int cThumbWidth = 9;

// The thumb of the template: a small raised cap with a centre line.
class SliderThumb final : public QWidget
{
public:
    explicit SliderThumb(QWidget* parent) : QWidget(parent)
    {
        // Mouse events pass through to the slider, whose handlers expect positions in the slider's
        // own coordinates.
        setAttribute(Qt::WA_TransparentForMouseEvents);
        resize(cThumbWidth, cTrackHeight);
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        const QRectF cap = QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5);
        QLinearGradient fill(cap.topLeft(), cap.bottomLeft());
        const bool enabled = isEnabled();
        fill.setColorAt(0.0, enabled ? QColor(0xd6, 0xda, 0xdf) : QColor(0x6a, 0x6f, 0x76));
        fill.setColorAt(1.0, enabled ? QColor(0x8e, 0x94, 0x9c) : QColor(0x4a, 0x4e, 0x54));
        painter.setPen(QPen(QColor(0x0c, 0x0d, 0x0f), 1.0));
        painter.setBrush(fill);
        painter.drawRoundedRect(cap, 2.0, 2.0);
        painter.setPen(QPen(QColor(0x25, 0x28, 0x2c), 1.0));
        const double x = cap.center().x();
        painter.drawLine(QPointF(x, cap.top() + 3.0), QPointF(x, cap.bottom() - 3.0));
    }
};

} // namespace

const MicroSlider::FormatterPtr& MicroSlider::DefaultFormatter()
{
    // Built at the first call and shared by each slider that keeps the default.
    static const FormatterPtr s_defaultFormatter =
        std::make_shared<Vt::Common::IndexFormatter>(-7, 7, 0, "D");
    return s_defaultFormatter;
}

MicroSlider::MicroSlider(QWidget* parent) : QWidget(parent), m_formatter(DefaultFormatter())
{
    auto* thumb = new SliderThumb(this);
    thumb->setObjectName(QString::fromLatin1(PART_Thumb));
    auto* text = new QLabel(this);
    text->setObjectName(QString::fromLatin1(PART_Text));
    text->setAlignment(Qt::AlignCenter);
    text->setAttribute(Qt::WA_TransparentForMouseEvents);
    QFont font = text->font();
    font.setPixelSize(10);
    text->setFont(font);
    const Theme& theme = Theme::Application();
    QPalette palette = text->palette();
    // Setting the Disabled group too lets the label change colour by itself when the slider is
    // disabled.
    palette.setBrush(QPalette::Active, QPalette::WindowText, theme.Brush(QStringLiteral("brushTextNormal")));
    palette.setBrush(QPalette::Inactive, QPalette::WindowText,
                     theme.Brush(QStringLiteral("brushTextNormal")));
    palette.setBrush(QPalette::Disabled, QPalette::WindowText,
                     theme.Brush(QStringLiteral("brushTextDisabled")));
    text->setPalette(palette);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, cTrackHeight + 1, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(text);
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
}

MicroSlider::~MicroSlider() = default;

void MicroSlider::SetValueProperty(std::int32_t value)
{
    // The refused value is not kept for later: after the drag the user's value stands until the
    // next write.
    if (m_hasCapture)
        return;
    SetValue(value, false);
}

void MicroSlider::SetValue(std::int32_t value, bool notify)
{
    // Integer division rounds towards zero: with a step of 5, both 7 and -7 lose 2 and give 5 and
    // -5. Clamping comes after snapping, so a limit can be reached even when it is no multiple:
    // with a maximum of 127, 128 snaps to 125 but 130 becomes 127. SetStep keeps the divisor at 1
    // or more.
    std::int32_t v = (value / m_step) * m_step;
    if (v < m_minValue)
        v = m_minValue;
    if (v > m_maxValue)
        v = m_maxValue;
    // The comparison uses the snapped value, so pointer moves within one step raise nothing.
    if (v == m_value)
        return;
    m_value = v;
    Repaint();
    if (m_text && m_hasText)
        m_text->setText(FormatValue());
    // Raised last, so that a handler finds the new value, thumb position and text already in
    // place.
    if (notify)
        OnValueChanged.Raise(m_id, m_value);
}

void MicroSlider::SetFormatter(FormatterPtr formatter)
{
    if (!formatter)
        return;
    m_formatter = std::move(formatter);
    m_minValue = m_formatter->MinIndex();
    m_maxValue = m_formatter->MaxIndex();
    // The thumb's scale follows the new range at once, not only at the next resize.
    OnSizeChanged();
    // The old value is pulled into the new range without an event: at step 1, 50 becomes 7 under a
    // range of -7 to 7.
    const std::int32_t current = m_value;
    // Force the text to refresh even when the value stays.
    SetValue(current, false);
    if (m_text && m_hasText)
        m_text->setText(FormatValue());
}

void MicroSlider::SetHasText(bool hasText)
{
    if (hasText == m_hasText)
        return;
    m_hasText = hasText;
    ShowText(hasText);
}

QString MicroSlider::FormatValue() const
{
    // A formatter's exception becomes an empty text, since this also runs inside Qt event
    // handlers, which must not throw.
    try
    {
        return QString::fromStdString(m_formatter->Format(m_value));
    }
    catch (const std::exception&)
    {
        return {};
    }
}

void MicroSlider::ShowText(bool show)
{
    if (!m_text)
        return;
    if (show)
    {
        m_text->show();
        // SetValue leaves a hidden label alone, so its text may be old and is formatted again
        // here.
        m_text->setText(FormatValue());
    }
    else
    {
        m_text->hide();
    }
}

bool MicroSlider::event(QEvent* event)
{
    if (event->type() == QEvent::Polish)
        OnApplyTemplate();
    return QWidget::event(event);
}

void MicroSlider::OnApplyTemplate()
{
    if (m_templateApplied)
        return;
    m_templateApplied = true;
    m_thumb = Utils::FindChild(this, QString::fromLatin1(PART_Thumb));
    if (!m_thumb)
        qWarning("MicroSlider: the template has no %s", PART_Thumb);
    m_text = Utils::FindChild<QLabel>(this, QString::fromLatin1(PART_Text));
    ShowText(m_hasText);
    // Comes after the thumb is bound, because the travel depends on the thumb's width.
    OnSizeChanged();
}

double MicroSlider::ThumbWidth() const
{
    return m_thumb ? m_thumb->width() : 0.0;
}

void MicroSlider::OnSizeChanged()
{
    m_travel = width() - ThumbWidth();
    // The limits are subtracted as doubles, so a range as wide as the whole 32-bit span does not
    // overflow. At 96 pixels wide with a 9 pixel thumb the travel is 87, which for -7 to 7 gives
    // 87 / 14, about 6.21 pixels per unit. An empty range gives 0, which turns dragging off.
    const double range = static_cast<double>(m_maxValue) - static_cast<double>(m_minValue);
    m_unit = range != 0.0 ? m_travel / range : 0.0;
    Repaint();
}

void MicroSlider::Repaint()
{
    if (m_thumb)
    {
        // In that example the lowest value puts the thumb at 1 and the highest at 86, leaving a
        // pixel free at either end.
        const double left = std::max(1.0, (static_cast<double>(m_value) - m_minValue) * m_unit - 1.0);
        m_thumb->move(static_cast<int>(std::lround(left)), 0);
    }
    update();
}

void MicroSlider::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    OnSizeChanged();
}

void MicroSlider::changeEvent(QEvent* event)
{
    QWidget::changeEvent(event);
    if (event->type() == QEvent::EnabledChange)
    {
        // A disabled widget gets no mouse release, so without this the drag would never end and
        // SetValueProperty would go on refusing values.
        if (!isEnabled())
            EndDrag();
        update();
    }
}

void MicroSlider::mousePressEvent(QMouseEvent* event)
{
    // Touch and pen input starts a drag whatever button it reports; a mouse needs the left one.
    // The press itself does not move the value, only a following move does.
    const bool mouse = event->pointingDevice() == nullptr ||
                       event->pointingDevice()->type() == QInputDevice::DeviceType::Mouse;
    if (!mouse || event->button() == Qt::LeftButton)
    {
        m_hasCapture = true;
        event->accept();
        return;
    }
    QWidget::mousePressEvent(event);
}

void MicroSlider::mouseMoveEvent(QMouseEvent* event)
{
    event->accept();
    if (!m_hasCapture || m_unit == 0.0)
        return;
    // Half the thumb is taken off so that the thumb's centre follows the pointer. With 6.21 pixels
    // per unit, x = 50 gives 45.5 / 6.21 = 7.3, cut to 7 steps above -7, which is 0.
    const double steps = std::trunc((event->position().x() - ThumbWidth() / 2.0) / m_unit);
    // Converting a double outside the 32-bit range is undefined, so it is limited before the cast;
    // SetValue then applies the slider's own range.
    const double value =
        std::clamp(steps + m_minValue, static_cast<double>(std::numeric_limits<std::int32_t>::min()),
                   static_cast<double>(std::numeric_limits<std::int32_t>::max()));
    SetValue(static_cast<std::int32_t>(value), true);
}

void MicroSlider::mouseReleaseEvent(QMouseEvent* event)
{
    // The released button is no longer in buttons(), so the drag goes on while another one is
    // still held.
    if (event->buttons() == Qt::NoButton)
        EndDrag();
    event->accept();
}

void MicroSlider::mouseDoubleClickEvent(QMouseEvent* event)
{
    SetValue(0, true);
    EndDrag();
    event->accept();
}

void MicroSlider::wheelEvent(QWheelEvent* event)
{
    // A wheel event without vertical movement (the start or end of a touchpad scroll, a
    // sideways tilt) is no step.
    if (m_hasCapture || event->angleDelta().y() == 0)
    {
        // An ignored event goes on to the parent, such as a scroll area.
        event->ignore();
        return;
    }
    // One event is one step, however large its angle. It is accepted even at the end of the range,
    // so the parent does not start scrolling there.
    SetValue(event->angleDelta().y() > 0 ? m_value + m_step : m_value - m_step, true);
    event->accept();
}

void MicroSlider::EndDrag()
{
    m_hasCapture = false;
}

QSize MicroSlider::sizeHint() const
{
    // Until the label is bound it adds no height, and the hint is the bare 15 pixels of the track.
    const int textHeight = m_hasText && m_text ? m_text->sizeHint().height() : 0;
    return {96, cTrackHeight + 1 + textHeight};
}

QSize MicroSlider::minimumSizeHint() const
{
    return {cThumbWidth * 3, sizeHint().height()};
}

void MicroSlider::paintEvent(QPaintEvent*)
{
    const Theme& theme = Theme::Application();
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const double half = ThumbWidth() / 2.0;
    const double y = cTrackHeight / 2.0;
    // The groove starts and ends half a thumb inside the widget, about where the thumb's centre
    // stops.
    const QRectF groove(half, y - 1.5, std::max(0.0, width() - 2.0 * half), 3.0);
    painter.setPen(Qt::NoPen);
    painter.setBrush(theme.Brush(QStringLiteral("brushDialTrack")));
    painter.drawRoundedRect(groove, 1.5, 1.5);

    // The same offset as in Repaint, plus half a thumb, so the lit stretch ends under the thumb's
    // centre. The two formulas must change together.
    auto xOf = [&](double value) { return std::max(1.0, (value - m_minValue) * m_unit - 1.0) + half; };
    // The centre mark, and the stretch from the centre (or the low end) to the value.
    const double origin = std::clamp(0.0, static_cast<double>(m_minValue), static_cast<double>(m_maxValue));
    // The origin is 0 for -7 to 7 and 3 for 3 to 10; for -10 to -2 it is -2, the high end.
    const double x0 = xOf(origin);
    const double x1 = xOf(m_value);
    // With an empty range, or a widget no wider than its thumb, only the groove is drawn.
    if (m_unit > 0.0)
    {
        QColor lit = theme.Color(QStringLiteral("brushAccent"));
        if (!isEnabled())
            lit = lit.darker(220);
        painter.setBrush(lit);
        painter.drawRect(QRectF(std::min(x0, x1), y - 1.0, std::abs(x1 - x0), 2.0));
        painter.setPen(QPen(theme.Color(QStringLiteral("brushTextDim")), 1.0));
        painter.drawLine(QPointF(x0, 1.0), QPointF(x0, 3.5));
        painter.drawLine(QPointF(x0, cTrackHeight - 3.5), QPointF(x0, cTrackHeight - 1.0));
    }
}

} // namespace Vt::Controls
