/*
 * Shows a two-state lamp by stacking an "on" part and an "off" part in one grid cell and making
 * only the matching one visible. Setters of content, template or colour store the value and
 * rebuild both parts through ApplyTemplate, which ends by looking the parts up by name. A change
 * of state alone goes straight to UpdateUi and rebuilds nothing. The part pointers are weak, so a
 * part deleted elsewhere reads as null and is skipped.
 */
#include "vt/controls/OnOffIndicator.h"

#include <QGridLayout>
#include <QPainter>
#include <QPainterPath>

namespace Vt::Controls
{

namespace
{

// The default content of a part: a lamp with softly rounded corners and a faint top light.
class Lamp : public QWidget
{
public:
    Lamp(const QColor& colour, bool lit, QWidget* parent) : QWidget(parent), m_colour(colour), m_lit(lit)
    {
        // Mouse events go to the widget underneath, so the lamp does not take clicks meant for its
        // surroundings.
        setAttribute(Qt::WA_TransparentForMouseEvents);
    }

protected:
    void paintEvent(QPaintEvent* /*event*/) override
    {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        // The half-pixel inset keeps the one-pixel outline inside the widget: an 11 by 11 lamp
        // gets a 10 by 10 rectangle and a corner radius of 2.
        const QRectF r = QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5);
        const qreal radius = std::min(r.width(), r.height()) * 0.2;
        painter.setPen(QPen(m_colour.darker(m_lit ? 130 : 160), 1));
        painter.setBrush(m_colour);
        painter.drawRoundedRect(r, radius, radius);
        if (m_lit)
        {
            QLinearGradient shine(r.topLeft(), r.bottomLeft());
            shine.setColorAt(0.0, QColor(255, 255, 255, 110));
            shine.setColorAt(0.5, QColor(255, 255, 255, 0));
            painter.setPen(Qt::NoPen);
            painter.setBrush(shine);
            painter.drawRoundedRect(r.adjusted(1, 1, -1, -1), radius, radius);
        }
    }

private:
    QColor m_colour;
    bool m_lit;
};

} // namespace

OnOffIndicator::OnOffIndicator(QWidget* parent) : QWidget(parent)
{
    auto* layout = new QGridLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    // The layout must exist by now, because MakePart adds each part to it.
    ApplyTemplate();
}

void OnOffIndicator::SetIsOn(bool isOn)
{
    if (m_isOn == isOn)
        return;
    m_isOn = isOn;
    UpdateUi();
}

void OnOffIndicator::SetContentOn(QWidget* content)
{
    m_contentOnContent = content;
    ApplyTemplate();
}

void OnOffIndicator::SetContentOff(QWidget* content)
{
    m_contentOffContent = content;
    ApplyTemplate();
}

void OnOffIndicator::SetContentTemplateOn(ContentTemplate contentTemplate)
{
    m_contentTemplateOn = std::move(contentTemplate);
    ApplyTemplate();
}

void OnOffIndicator::SetContentTemplateOff(ContentTemplate contentTemplate)
{
    m_contentTemplateOff = std::move(contentTemplate);
    ApplyTemplate();
}

void OnOffIndicator::SetOnColour(const QColor& colour)
{
    m_onColour = colour;
    ApplyTemplate();
}

void OnOffIndicator::SetOffColour(const QColor& colour)
{
    m_offColour = colour;
    ApplyTemplate();
}

// Content is chosen in this order: the given widget, the template's result, then a Lamp. A
// template that returns null therefore still yields a lamp.
QWidget* OnOffIndicator::MakePart(const char* name, QWidget* content, const ContentTemplate& contentTemplate,
                                  bool on)
{
    auto* part = new QWidget(this);
    part->setObjectName(QString::fromLatin1(name));
    auto* layout = new QGridLayout(part);
    layout->setContentsMargins(0, 0, 0, 0);
    if (!content && contentTemplate)
        content = contentTemplate(part);
    if (!content)
        content = new Lamp(on ? m_onColour : m_offColour, on, part);
    content->setParent(part);
    layout->addWidget(content, 0, 0);
    static_cast<QGridLayout*>(this->layout())->addWidget(part, 0, 0);
    return part;
}

void OnOffIndicator::ApplyTemplate()
{
    // Given content survives a rebuild: take it out of the old parts first.
    for (QWidget* content : {m_contentOnContent.data(), m_contentOffContent.data()})
        if (content)
            content->setParent(this);
    // Content that a setter has just replaced is still inside its old part and is destroyed with
    // it. Only direct children are searched, so widgets of the same name deeper inside the content
    // are left alone.
    for (QWidget* part : findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly))
        if (part->objectName() == QLatin1String("PART_ContentOn") ||
            part->objectName() == QLatin1String("PART_ContentOff"))
            delete part;
    MakePart("PART_ContentOff", m_contentOffContent, m_contentTemplateOff, false);
    MakePart("PART_ContentOn", m_contentOnContent, m_contentTemplateOn, true);
    OnApplyTemplate();
}

void OnOffIndicator::OnApplyTemplate()
{
    m_contentOff = findChild<QWidget*>(QStringLiteral("PART_ContentOff"), Qt::FindDirectChildrenOnly);
    m_contentOn = findChild<QWidget*>(QStringLiteral("PART_ContentOn"), Qt::FindDirectChildrenOnly);
    UpdateUi();
}

void OnOffIndicator::UpdateUi()
{
    if (m_contentOff)
        m_contentOff->setVisible(!m_isOn);
    if (m_contentOn)
        m_contentOn->setVisible(m_isOn);
}

void OnOffIndicator::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    UpdateUi();
}

} // namespace Vt::Controls
