#include "vt/controls/InputControl.h"

#include "vt/controls/LazyComboBox.h"
#include "vt/controls/Theme.h"

#include "vt/common/LinearFormatter.h"

#include <QComboBox>
#include <QEvent>
#include <QGridLayout>
#include <QVBoxLayout>

#include <cmath>

namespace Vt::Controls
{

const PotControl::FormatterPtr& InputControl::DefaultFormatter()
{
    static const PotControl::FormatterPtr s_defaultFormatter =
        std::make_shared<Vt::Common::LinearFormatter>(0, 10, 1.0, 0.0, false, "F1");
    return s_defaultFormatter;
}

InputControl::InputControl(QWidget* parent)
    : QWidget(parent), m_pot(new PotControl(this)), m_combo(new LazyComboBox(this)),
      m_grid(new QGridLayout(this)), m_potFormatter(DefaultFormatter()),
      // The theme's text colour: the controls stand on a dark face.
      m_foreground(Theme::Application().Brush(QStringLiteral("brushTextNormal"))),
      OnValueChanged(m_pot->OnValueChanged)
{
    m_grid->setContentsMargins(0, 0, 0, 0);
    m_grid->setSpacing(0);
    m_pot->SetFormatter(m_potFormatter);
    m_pot->SetForeground(m_foreground);
    // Not shown until loaded: the children join the grid then.
    m_pot->hide();
    m_combo->hide();
}

InputControl::~InputControl() = default;

void InputControl::SetInputModeProperty(int mode)
{
    if (mode == m_inputMode)
        return;
    m_inputMode = mode;
    SetInputMode(mode);
    emit InputModeChanged(mode);
}

void InputControl::SetInputMode(int mode)
{
    if (m_ready)
        Select(mode);
}

void InputControl::Select(int mode)
{
    // A mode outside the items leaves the combo box without a selection, and that is no
    // choice of the user's: InputMode keeps the value it was given.
    m_selecting = true;
    m_combo->setCurrentIndex(mode >= 0 && mode < m_combo->count() ? mode : -1);
    m_selecting = false;
}

void InputControl::OnSelectionChanged(int index)
{
    if (m_selecting)
        return;
    SetInputModeProperty(index);
}

void InputControl::SetDialStyle(const Vt::Controls::Style& style)
{
    m_dialStyle = style;
    m_pot->SetDialStyle(style);
}

void InputControl::SetPotFormatter(PotControl::FormatterPtr formatter)
{
    m_potFormatter = formatter;
    m_pot->SetFormatter(std::move(formatter));
}

void InputControl::SetForeground(const QBrush& brush)
{
    m_foreground = brush;
    m_pot->SetForeground(brush);
}

QStringList InputControl::Items() const
{
    QStringList items;
    for (int i = 0; i < m_combo->count(); ++i)
        items.append(m_combo->itemText(i));
    return items;
}

void InputControl::SetItems(const QStringList& items)
{
    // Filling an empty combo box selects its first item: that is not the user's choice.
    m_selecting = true;
    m_combo->clear();
    m_combo->addItems(items);
    m_selecting = false;
    Select(m_ready ? m_inputMode : -1);
}

void InputControl::SetValue(std::int32_t value)
{
    m_pot->SetValue(value);
}

bool InputControl::event(QEvent* event)
{
    // The children are built at the polish before the first show: that comes before the
    // pot's own polish, where the pot reads the settings handed to it.
    if (event->type() == QEvent::Polish)
        Build();
    else if (event->type() == QEvent::Show)
        OnLoaded();
    else if (event->type() == QEvent::Hide)
        OnUnloaded();
    return QWidget::event(event);
}

void InputControl::OnLoaded()
{
    if (!m_token)
        m_token = connect(m_combo, &QComboBox::currentIndexChanged, this, &InputControl::OnSelectionChanged);
    Build();
}

void InputControl::Build()
{
    if (m_ready)
        return;

    Theme::Application().Style(QStringLiteral("comboBoxCompactStyle")).ApplyTo(*m_combo);
    m_combo->setFixedWidth(static_cast<int>(std::lround(m_comboWidth)));
    Select(m_inputMode);

    m_pot->SetOrientation(m_orientation);
    m_pot->SetDialFontSize(m_fontSize);
    m_pot->SetUnitText(m_unitText);
    m_pot->SetFormatter(m_potFormatter);
    m_pot->SetShowMinMax(m_showMinMax);
    m_pot->SetIsEditableProperty(m_isEditable);
    m_pot->SetDialBrush(m_dialBrush);
    m_pot->SetForeground(m_foreground);

    if (m_orientation == Qt::Vertical)
    {
        // The mode selector to the left of the pot.
        auto* column = new QVBoxLayout;
        column->setContentsMargins(0, 8, 0, 0);
        column->addWidget(m_combo);
        column->addStretch(1);
        m_grid->addLayout(column, 0, 0);
        m_grid->addWidget(m_pot, 0, 1);
    }
    else
    {
        // The mode selector above the pot.
        m_grid->setVerticalSpacing(10);
        m_grid->addWidget(m_combo, 0, 0, Qt::AlignHCenter);
        m_grid->addWidget(m_pot, 1, 0, Qt::AlignHCenter);
    }
    m_combo->show();
    m_pot->show();
    m_ready = true;
}

void InputControl::OnUnloaded()
{
    disconnect(m_token);
    m_token = {};
}

} // namespace Vt::Controls
