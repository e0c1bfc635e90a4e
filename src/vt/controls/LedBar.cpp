#include "vt/controls/LedBar.h"

#include "vt/controls/OnOffIndicator.h"

#include <QBoxLayout>
#include <QEvent>

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace Vt::Controls
{

namespace
{

const char* const cNotImplemented = "LedBar: only the vertical bar is implemented";

// The lamps of a group without a style of its own: its colour lit, and a dark tint of it.
Style GroupLamps(const QColor& on, const QColor& off)
{
    return Style{{"OnColour", on}, {"OffColour", off}};
}

} // namespace

LedBar::LedBar(QWidget* parent) : QWidget(parent)
{
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
}

OnOffIndicator* LedBar::Led(int index) const
{
    return index >= 0 && index < static_cast<int>(m_leds.size()) ? m_leds[static_cast<std::size_t>(index)]
                                                                 : nullptr;
}

void LedBar::SetThresholds(std::vector<std::uint32_t> thresholds)
{
    m_thresholds = std::move(thresholds);
    m_ready = m_numLeds > 0 && !m_thresholds.empty();
}

bool LedBar::event(QEvent* event)
{
    // The template is applied before the bar is first shown. Qt events must not throw: a
    // horizontal bar stays empty here, and ApplyTemplate tells why when called directly.
    if (event->type() == QEvent::Polish && !m_templateApplied)
    {
        if (m_orientation == Qt::Vertical)
            ApplyTemplate();
        else
            qWarning("%s", cNotImplemented);
    }
    return QWidget::event(event);
}

void LedBar::ApplyTemplate()
{
    m_templateApplied = true;
    m_numLeds = std::max(0, m_numRedLeds) + std::max(0, m_numAmberLeds) + std::max(0, m_numGreenLeds);
    delete m_panel;
    m_leds.clear();
    m_ready = false;
    if (m_orientation != Qt::Vertical)
    {
        m_numLeds = 0;
        throw std::logic_error(cNotImplemented);
    }

    m_panel = new QWidget(this);
    m_panel->setObjectName(QStringLiteral("PART_Panel"));
    auto* stack = new QBoxLayout(QBoxLayout::BottomToTop, m_panel);
    stack->setContentsMargins(0, 0, 0, 0);
    stack->setSpacing(0);
    layout()->addWidget(m_panel);

    const int size = static_cast<int>(std::lround(m_ledSize));
    const int spacing = static_cast<int>(std::lround(m_ledSpacing));
    struct Group
    {
        int count;
        const Style& style;
        Style lamps;
    };
    const Group groups[] = {
        {m_numGreenLeds, m_ledGreenStyle, GroupLamps(QColor(0x3c, 0xe0, 0x4c), QColor(0x15, 0x33, 0x19))},
        {m_numAmberLeds, m_ledAmberStyle, GroupLamps(QColor(0xff, 0xb8, 0x1c), QColor(0x3b, 0x2e, 0x12))},
        {m_numRedLeds, m_ledRedStyle, GroupLamps(QColor(0xff, 0x3b, 0x30), QColor(0x3d, 0x16, 0x14))},
    };
    for (const Group& group : groups)
    {
        for (int i = 0; i < group.count; ++i)
        {
            auto* led = new OnOffIndicator(m_panel);
            (group.style.IsEmpty() ? group.lamps : group.style).ApplyTo(*led);
            led->setFixedSize(size, size);
            // Every LED but the first keeps the spacing from the one below it.
            if (!m_leds.empty())
                stack->addSpacing(spacing);
            stack->addWidget(led);
            m_leds.push_back(led);
        }
    }
    m_ready = m_numLeds > 0 && !m_thresholds.empty();
    updateGeometry();
}

void LedBar::SetValue(std::uint32_t level)
{
    if (!m_ready || level == m_ballistics.Value())
        return;
    if (m_orientation != Qt::Vertical)
        throw std::logic_error(cNotImplemented);
    const std::uint32_t shown = m_ballistics.Step(level);

    // Thresholds from the lowest LED's upwards, until one is above the shown level. A
    // shorter array than there are LEDs lights only the LEDs it has thresholds for.
    const std::size_t n = std::min(m_thresholds.size(), static_cast<std::size_t>(m_numLeds));
    int lit = 0;
    for (std::size_t i = 0; i < n && m_thresholds[n - 1 - i] <= shown; ++i)
        ++lit;
    Show(lit);
}

void LedBar::SetSegments(std::uint32_t mask)
{
    if (mask == m_segments)
        return;
    m_segments = mask;
    for (std::size_t i = 0; i < m_leds.size(); ++i)
        m_leds[i]->SetIsOn(i < 32 && ((mask >> i) & 1u) != 0);
}

void LedBar::Show(int lit)
{
    for (std::size_t i = 0; i < m_leds.size(); ++i)
        m_leds[i]->SetIsOn(static_cast<int>(i) < lit);
}

} // namespace Vt::Controls
