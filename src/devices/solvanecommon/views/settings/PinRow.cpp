/*
 * Lines up a label, a lamp and then the page's controls, which AddControl appends to the right in
 * the order of the calls.
 */
#include "devices/solvanecommon/views/settings/PinRow.h"

#include "vt/controls/MultimodeButton.h"
#include "vt/device/views/ViewUtils.h"

#include <QHBoxLayout>
#include <QLabel>

namespace Devices::SolvaneCommon::Views::Settings
{

PinRow::PinRow(QWidget* parent)
    : TapFrame(parent), m_label(new QLabel(QStringLiteral("pin"), this)),
      m_lamp(new Vt::Controls::MultimodeButton(this)), m_layout(new QHBoxLayout(this))
{
    setObjectName(QStringLiteral("pin"));
    m_label->setObjectName(QStringLiteral("label"));
    m_lamp->setObjectName(QStringLiteral("button"));
    // Clicks on the lamp fall through to the row, so they count as taps on it.
    m_lamp->setAttribute(Qt::WA_TransparentForMouseEvents);
    m_lamp->setFocusPolicy(Qt::NoFocus);
    m_lamp->setFixedSize(40, 26);
    // Room for the sample text plus 4 pixels, so that rows with shorter labels still have their
    // lamps in line.
    m_label->setMinimumWidth(m_label->fontMetrics().horizontalAdvance(QStringLiteral("I/O 4 (pin 4)")) + 4);
    m_layout->setContentsMargins(6, 4, 6, 4);
    m_layout->setSpacing(6);
    m_layout->addWidget(m_label);
    m_layout->addWidget(m_lamp);
}

PinRow::~PinRow() = default;

void PinRow::SetLabel(const std::string& label)
{
    m_label->setText(Vt::Device::Views::ViewUtils::ToQString(label));
}

void PinRow::AddControl(QWidget* control)
{
    // The row takes ownership of the control and deletes it with itself.
    control->setParent(this);
    m_layout->addWidget(control);
}

} // namespace Devices::SolvaneCommon::Views::Settings
