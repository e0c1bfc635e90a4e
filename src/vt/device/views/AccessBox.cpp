/*
 * Builds the exclusive access switch and the password entry, and connects both to the control view
 * model. The switch is bound in both directions. The entry's visibility follows one flag: the
 * button, OK, Cancel and the keys all go through SetIsPasswordOpen, whose notification drives a
 * binding that swaps the button for the entry panel. OK and Return send the typed text; every way
 * of closing by button or key ends by clearing the field.
 */
#include "vt/device/views/AccessBox.h"

#include "vt/controls/Bindings.h"
#include "vt/controls/Theme.h"
#include "vt/controls/ViewConverters.h"
#include "vt/device/views/ViewUtils.h"
#include "vt/lib/BoolToCollapsedConverter.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace Vt::Device::Views
{

AccessBox::AccessBox(ViewModels::IControlVm& viewModel, QWidget* parent)
    : QWidget(parent), m_viewModel(viewModel),
      m_switchExclusive(new QCheckBox(QStringLiteral("Exclusive access"), this)),
      m_buttonPassword(new QPushButton(QStringLiteral("Change Password"), this)),
      m_entryPanel(new QWidget(this)), m_boxPassword(new QLineEdit(m_entryPanel)),
      m_buttonOk(new QPushButton(QStringLiteral("OK"), m_entryPanel)),
      m_buttonCancel(new QPushButton(QStringLiteral("Cancel"), m_entryPanel)),
      m_textPwdChanged(new QLabel(QStringLiteral("The device's password was changed."), this))
{
    setObjectName(QStringLiteral("accessBox"));
    m_switchExclusive->setObjectName(QStringLiteral("switchExclusive"));
    m_buttonPassword->setObjectName(QStringLiteral("buttonPassword"));
    m_entryPanel->setObjectName(QStringLiteral("entryPanel"));
    m_boxPassword->setObjectName(QStringLiteral("boxPassword"));
    m_buttonOk->setObjectName(QStringLiteral("buttonOk"));
    m_buttonCancel->setObjectName(QStringLiteral("buttonCancel"));
    m_textPwdChanged->setObjectName(QStringLiteral("textPwdChanged"));

    auto* hint = new QLabel(
        QStringLiteral("While exclusive access is on, no other controller can change this device."), this);
    hint->setWordWrap(true);
    ViewUtils::SetForeground(*hint, Controls::Theme::Application().Brush(QStringLiteral("brushTextDim")));
    m_boxPassword->setEchoMode(QLineEdit::Password);
    m_boxPassword->setPlaceholderText(QStringLiteral("New password"));
    // The filter sees keys before the field does, which lets Return and Escape close the entry.
    m_boxPassword->installEventFilter(this);
    m_textPwdChanged->setWordWrap(true);
    ViewUtils::SetForeground(*m_textPwdChanged,
                             Controls::Theme::Application().Brush(QStringLiteral("brushLedOk")));
    m_textPwdChanged->hide();

    auto* entryLayout = new QVBoxLayout(m_entryPanel);
    entryLayout->setContentsMargins(0, 0, 0, 0);
    entryLayout->setSpacing(6);
    entryLayout->addWidget(new QLabel(QStringLiteral("New password:"), m_entryPanel));
    entryLayout->addWidget(m_boxPassword);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(m_buttonOk);
    buttons->addWidget(m_buttonCancel);
    entryLayout->addLayout(buttons);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(4, 8, 4, 4);
    layout->setSpacing(10);
    layout->addWidget(m_switchExclusive);
    layout->addWidget(hint);
    layout->addWidget(m_buttonPassword, 0, Qt::AlignLeft);
    layout->addWidget(m_entryPanel);
    layout->addWidget(m_textPwdChanged);
    layout->addStretch(1);

    connect(m_buttonPassword, &QPushButton::clicked, this, [this] { ButtonPassword_Click(); });
    connect(m_buttonOk, &QPushButton::clicked, this, [this] { ButtonOk_Click(); });
    connect(m_buttonCancel, &QPushButton::clicked, this, [this] { ButtonCancel_Click(); });

    // Made after the widgets, since the binding callbacks use them.
    m_bindings = std::make_unique<Controls::Bindings>(*this);
    ViewModels::IControlVm& vm = m_viewModel;
    // Qt emits toggled only when the checked state really changes, so setting the switch to the
    // value it already shows does not write back to the view model.
    m_bindings->TwoWay(
        vm, vm.cDesiredExclusiveAccessProperty,
        [this, &vm] { m_switchExclusive->setChecked(vm.DesiredExclusiveAccess()); }, m_switchExclusive,
        &QCheckBox::toggled, [this, &vm] { vm.SetDesiredExclusiveAccess(m_switchExclusive->isChecked()); });
    m_bindings->OneWay(*this, cIsPasswordOpenProperty,
                       [this]
                       {
                           Controls::ViewConverters::ApplyVisibility(
                               *m_buttonPassword, Lib::BoolToCollapsedConverter::Convert(m_isPasswordOpen));
                           ViewUtils::SetVisible(*m_boxPassword, m_isPasswordOpen);
                           ViewUtils::SetVisible(*m_entryPanel, m_isPasswordOpen);
                       });
}

// Defined here because the header only forward-declares Bindings, and the unique_ptr needs the
// full type to delete it.
AccessBox::~AccessBox() = default;

void AccessBox::SetIsPasswordOpen(std::optional<bool> value)
{
    // No value gets past this test even while the entry is closed: false is stored over false and
    // the change is still raised. Passing false in the same state returns here.
    if (value.has_value() && *value == m_isPasswordOpen)
        return;
    m_isPasswordOpen = value.value_or(false);
    m_notifier.NotifyChanged(cIsPasswordOpenProperty);
}

bool AccessBox::eventFilter(QObject* watched, QEvent* event)
{
    // The event type is tested before the cast, as only a key event may be treated as a QKeyEvent.
    // Returning true keeps a handled key from the field.
    if (watched == m_boxPassword && event->type() == QEvent::KeyPress &&
        PasswordBox_KeyDown(static_cast<QKeyEvent*>(event)->key()))
        return true;
    return QWidget::eventFilter(watched, event);
}

// The notice of an earlier change goes away before a new entry starts, and the field gets the
// focus so that typing can begin at once.
void AccessBox::ButtonPassword_Click()
{
    m_textPwdChanged->hide();
    SetIsPasswordOpen(true);
    m_boxPassword->setFocus(Qt::TabFocusReason);
}

// The text is read before the field is cleared; ClearPassword has to stay last.
void AccessBox::ButtonOk_Click()
{
    m_viewModel.SendNewPassword(ViewUtils::ToStdString(m_boxPassword->text()));
    m_textPwdChanged->show();
    SetIsPasswordOpen(false);
    ClearPassword();
}

void AccessBox::ButtonCancel_Click()
{
    SetIsPasswordOpen(false);
    ClearPassword();
}

bool AccessBox::PasswordBox_KeyDown(int key)
{
    switch (key)
    {
    case Qt::Key_Return:
    case Qt::Key_Enter:
        // Closing only hides the entry and leaves the text in place, so SetPassword can still read
        // it. Clearing before that would send an empty password.
        SetIsPasswordOpen(false);
        SetPassword();
        ClearPassword();
        return true;
    // Escape discards the text without sending it, as Cancel does.
    case Qt::Key_Escape:
        SetIsPasswordOpen(false);
        ClearPassword();
        return true;
    // Other keys go on to the field, or nothing could be typed.
    default:
        return false;
    }
}

void AccessBox::SetPassword()
{
    m_viewModel.SendNewPassword(ViewUtils::ToStdString(m_boxPassword->text()));
    m_textPwdChanged->show();
}

void AccessBox::ClearPassword()
{
    m_boxPassword->clear();
}

} // namespace Vt::Device::Views
