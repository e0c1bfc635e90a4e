/*
 * Stacks the pin rows and paints a wire from each row's right edge to the widget's own. SetRows
 * supplies both the layout and the list that paintEvent walks; SetSelected only stores the pin and
 * asks for a repaint.
 */
#include "devices/solvanecommon/views/settings/PinColumn.h"

#include "vt/controls/Theme.h"

#include <QPainter>
#include <QVBoxLayout>

namespace Devices::SolvaneCommon::Views::Settings
{

namespace
{

constexpr int cWireLength = 28;

} // namespace

PinColumn::PinColumn(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("pins"));
}

PinColumn::~PinColumn() = default;

void PinColumn::SetRows(const std::vector<QWidget*>& rows)
{
    m_rows = rows;
    auto* layout = new QVBoxLayout(this);
    // The right margin is the space the wires are drawn in, as child rows would cover them.
    layout->setContentsMargins(0, 0, cWireLength, 0);
    layout->setSpacing(10);
    for (std::size_t i = 0; i < rows.size(); ++i)
    {
        // Object names count from 1, while SetSelected and WireBrush count from 0: selecting 0
        // lights the wire of "pin1".
        rows[i]->setObjectName(QStringLiteral("pin%1").arg(i + 1));
        layout->addWidget(rows[i]);
    }
    layout->addStretch(1);
}

void PinColumn::SetSelected(std::int64_t pin)
{
    m_selected = pin;
    update();
}

const char* PinColumn::WireBrush(std::size_t pin) const
{
    // Compared as signed numbers, so that the initial -1 matches no row.
    return static_cast<std::int64_t>(pin) == m_selected ? "brushAccent" : "brushLightGray";
}

void PinColumn::paintEvent(QPaintEvent* event)
{
    QWidget::paintEvent(event);
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const auto& theme = Vt::Controls::Theme::Application();
    for (std::size_t i = 0; i < m_rows.size(); ++i)
    {
        const QRect row = m_rows[i]->geometry();
        const int y = row.center().y();
        painter.setPen(QPen(theme.Brush(QString::fromLatin1(WireBrush(i))), 3.0));
        // A QRect's right() is its last pixel, hence the + 1: a row 200 wide at x = 0 has its wire
        // from 200 to 228.
        painter.drawLine(row.right() + 1, y, width(), y);
    }
}

} // namespace Devices::SolvaneCommon::Views::Settings
