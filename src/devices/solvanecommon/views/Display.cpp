/*
 * Paints a volume bar and a pan marker under a text label, and turns mouse gestures into pan steps
 * or a label edit. Gestures change the pan through StorePan, whose result decides whether
 * OnPanChanged is raised; SetPan clamps in the same way but stays silent. Two flags steer the
 * handlers: m_hasCapture during a drag and m_editingLabel while the text box stands in for the
 * label. Painting and dragging share PanScale, so the marker keeps pace with the pointer.
 */
#include "devices/solvanecommon/views/Display.h"

#include "devices/solvanecommon/DeviceDefs.h"
#include "vt/controls/LimitedTextBox.h"
#include "vt/controls/Theme.h"

#include <QEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QWheelEvent>

#include <algorithm>
#include <cmath>

namespace Devices::SolvaneCommon::Views
{

namespace
{

constexpr int cWidth = 96;
constexpr int cHeight = 46;
constexpr double cInset = 4.0;
// The label row: presses in the top quarter start no drag.
constexpr double cDragTop = 0.25;

QColor ThemeColour(const char* key)
{
    return Vt::Controls::Theme::Application().Brush(QString::fromLatin1(key)).color();
}

} // namespace

Display::Display(QWidget* parent)
    : QWidget(parent), m_text(new QLabel(this)), m_edit(new Vt::Controls::LimitedTextBox(this))
{
    setObjectName(QStringLiteral("display"));
    m_text->setObjectName(QStringLiteral("text"));
    m_edit->setObjectName(QStringLiteral("edit"));
    m_text->setAlignment(Qt::AlignCenter);
    // The label covers the upper part of the display, so mouse events have to pass through it to
    // reach the handlers here.
    m_text->setAttribute(Qt::WA_TransparentForMouseEvents);
    m_edit->SetTextEncoding(Vt::Controls::TextEncoding::Ascii);
    m_edit->SetMaxLengthBytes(static_cast<int>(DeviceDefs::NumLabelChars));
    m_edit->hide();
    // A click on the display itself can take the focus from the editor, and LostFocus then ends
    // editing.
    setFocusPolicy(Qt::ClickFocus);
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    setFixedSize(cWidth, cHeight);
    // This gives 20 pixels: the label ends at y 21, above the rails at 23. The editor is 4 pixels
    // taller and reaches over them, which is why paintEvent leaves the rails out during editing.
    const int row = static_cast<int>(cHeight * 0.45);
    m_text->setGeometry(2, 1, cWidth - 4, row);
    m_edit->setGeometry(2, 1, cWidth - 4, row + 4);
    connect(m_edit, &Vt::Controls::LimitedTextBox::OnTextEntered, this,
            [this](const QString& text) { OnTextEntered(text); });
    connect(m_edit, &Vt::Controls::LimitedTextBox::LostFocus, this, [this] { EndEditing(); });
    ApplyColours();
}

QSize Display::sizeHint() const
{
    return {cWidth, cHeight};
}

QSize Display::minimumSizeHint() const
{
    return sizeHint();
}

QString Display::Text() const
{
    return m_text->text();
}

void Display::SetText(const QString& text)
{
    m_text->setText(text);
}

void Display::SetVolume(std::int32_t volume)
{
    volume = std::min(volume, m_maxVolume);
    if (volume != m_volume)
    {
        m_volume = volume;
        update();
    }
}

void Display::SetPan(std::int32_t pan)
{
    // std::clamp needs its upper bound to be no less than its lower. The limits are set one at a
    // time, so MinPan may pass MaxPan for a while; the range then shrinks to MinPan alone.
    pan = std::clamp(pan, m_minPan, std::max(m_minPan, m_maxPan));
    if (pan != m_pan)
    {
        m_pan = pan;
        update();
    }
}

void Display::SetMaxVolume(std::int32_t maxVolume)
{
    // VolumeBarWidth divides by this value, so it must not be zero.
    m_maxVolume = std::max(1, maxVolume);
    update();
}

void Display::SetMinPan(std::int32_t minPan)
{
    m_minPan = minPan;
    update();
}

void Display::SetMaxPan(std::int32_t maxPan)
{
    m_maxPan = maxPan;
    update();
}

void Display::SetShowVolume(bool show)
{
    m_showVolume = show;
    update();
}

void Display::SetShowPan(bool show)
{
    m_showPan = show;
    update();
}

// At 96 x 46 pixels this is x 4, y 23, 88 wide and 20 high, which makes the marker 10 pixels
// square.
QRectF Display::RailsRect() const
{
    const double top = height() * 0.5;
    return {cInset, top, width() - 2 * cInset, height() - top - 3};
}

double Display::MarkerSize() const
{
    return RailsRect().height() * 0.5;
}

// The marker's left edge can travel the rail's width less its own size: 88 - 10 = 78 pixels, or
// about 0.31 a step for -127 .. 127. An empty range returns the whole travel instead of dividing
// by zero.
double Display::PanScale() const
{
    const double travel = RailsRect().width() - MarkerSize();
    return m_maxPan > m_minPan ? travel / (m_maxPan - m_minPan) : travel;
}

double Display::VolumeBarWidth() const
{
    return RailsRect().width() * m_volume / m_maxVolume;
}

// Pan 0 puts the marker in the middle of its travel, at 4 + 39 = 43. With the default limits pan
// 127 adds 39 more, so the marker's right edge meets the rail's end at 92.
double Display::PanMarkerLeft() const
{
    const double centre = (RailsRect().width() - MarkerSize()) * 0.5;
    return RailsRect().left() + m_pan * PanScale() + centre;
}

bool Display::StorePan(std::int32_t pan)
{
    // Clamping before comparing means that a gesture pushing on past a limit counts as no change.
    pan = std::clamp(pan, m_minPan, std::max(m_minPan, m_maxPan));
    if (pan == m_pan)
        return false;
    m_pan = pan;
    update();
    return true;
}

void Display::EndDrag()
{
    m_hasCapture = false;
}

void Display::mousePressEvent(QMouseEvent* event)
{
    if (event->button() == Qt::RightButton)
    {
        // A right-click ends any drag and edits the label.
        EndDrag();
        // A further right-click during editing must not start again, as BeginEditing would
        // overwrite what has been typed.
        if (!m_editingLabel)
            BeginEditing();
        event->accept();
        return;
    }
    if (!m_editingLabel && event->button() == Qt::LeftButton && event->position().y() > cDragTop * height())
    {
        m_hasCapture = true;
        m_pointerOrigin = event->position().x();
        m_panOrigin = m_pan;
        event->accept();
    }
    QWidget::mousePressEvent(event);
}

void Display::mouseMoveEvent(QMouseEvent* event)
{
    if (m_hasCapture)
    {
        const double scale = PanScale();
        // Steps count from the press, not from the last move, so rounding does not add up and
        // moving back restores the first pan. At 0.31 pixels a step, one pixel is 3.26 steps, cut
        // to 3 in either direction.
        const auto steps =
            scale > 0
                ? static_cast<std::int32_t>(std::trunc((event->position().x() - m_pointerOrigin) / scale))
                : 0;
        if (StorePan(m_panOrigin + steps))
            OnPanChanged.Raise(m_pan);
    }
    event->accept();
}

void Display::mouseReleaseEvent(QMouseEvent* event)
{
    EndDrag();
    event->accept();
}

void Display::mouseDoubleClickEvent(QMouseEvent* event)
{
    // Qt sends a double-click in place of the second press, so a quick second right-click is
    // handled as a press.
    if (event->button() == Qt::RightButton)
    {
        mousePressEvent(event);
        return;
    }
    if (!m_editingLabel)
    {
        if (StorePan(DeviceDefs::CentrePan))
            OnPanChanged.Raise(m_pan);
        EndDrag();
    }
    event->accept();
}

void Display::wheelEvent(QWheelEvent* event)
{
    if (!m_editingLabel && event->angleDelta().y() != 0)
    {
        // One event is one step, however large its delta. The event is accepted even at a limit or
        // during editing, so a scrolling parent does not move instead.
        if (StorePan(m_pan + (event->angleDelta().y() > 0 ? 1 : -1)))
            OnPanChanged.Raise(m_pan);
    }
    event->accept();
}

// The hidden label keeps its text, which OnTextEntered later compares with the entry. The editor
// is shown before it is given the focus, and its text is selected so that typing replaces it.
void Display::BeginEditing()
{
    m_editingLabel = true;
    m_text->hide();
    m_edit->setText(m_text->text());
    m_edit->show();
    m_edit->selectAll();
    m_edit->setFocus(Qt::OtherFocusReason);
    update();
}

void Display::EndEditing()
{
    // Hiding a focused editor can raise LostFocus again; the flag is cleared before the hide, so
    // that nested call stops here.
    if (!m_editingLabel)
        return;
    m_editingLabel = false;
    m_edit->hide();
    m_text->show();
    update();
}

void Display::OnTextEntered(const QString& text)
{
    if (text == m_text->text())
        return;
    m_text->setText(text);
    OnLabelChanged.Raise(text);
}

void Display::changeEvent(QEvent* event)
{
    // The label's colour is fixed in its palette by ApplyColours, so it has to be set again when
    // the enabled state changes.
    if (event->type() == QEvent::EnabledChange)
        ApplyColours();
    QWidget::changeEvent(event);
}

void Display::ApplyColours()
{
    QPalette palette = m_text->palette();
    palette.setColor(QPalette::WindowText,
                     ThemeColour(isEnabled() ? "brushTextNormal" : "brushTextDisabled"));
    m_text->setPalette(palette);
    update();
}

void Display::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(ThemeColour("brushBorders"), 1));
    p.setBrush(ThemeColour("brushEditBackground"));
    // The half-pixel inset centres the one-pixel border on whole pixels, which keeps its straight
    // sides sharp.
    p.drawRoundedRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5), 3, 3);
    if (m_editingLabel)
        return;
    const QColor fill = ThemeColour(isEnabled() ? "brushTextNormal" : "brushTextDisabled");
    const QColor rails = ThemeColour("brushBorders");
    const QRectF r = RailsRect();
    // The upper half holds the volume bar, 10 - 2 = 8 pixels high, and the lower half the pan
    // marker.
    const double half = r.height() * 0.5;
    p.setPen(Qt::NoPen);
    if (m_showVolume)
    {
        const QRectF bar(r.left(), r.top(), r.width(), half - 2);
        p.setBrush(rails);
        p.drawRect(bar);
        p.setBrush(fill);
        p.drawRect(QRectF(bar.left(), bar.top(), VolumeBarWidth(), bar.height()));
    }
    if (m_showPan)
    {
        const double size = MarkerSize();
        const QRectF track(r.left(), r.top() + half, r.width(), size);
        p.setBrush(rails);
        // Taking 4 of the 10 pixels off the top and bottom leaves a thin rail of 2 pixels behind
        // the marker.
        p.drawRect(track.adjusted(0, size * 0.4, 0, -size * 0.4));
        p.setBrush(fill);
        p.drawRect(QRectF(PanMarkerLeft(), track.top(), size, size));
    }
}

} // namespace Devices::SolvaneCommon::Views
