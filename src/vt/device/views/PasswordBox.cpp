/*
 * Takes a password from the user and hands it to the view model. The OK button and the Enter keys
 * both end in SetPassword, which empties the field after passing the text on. Key presses are
 * caught by an event filter on the field, and the field takes the focus when the box is shown.
 */
#include "vt/device/views/PasswordBox.h"

#include "vt/device/views/ViewUtils.h"

#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QShowEvent>
#include <QVBoxLayout>

namespace Vt::Device::Views
{

PasswordBox::PasswordBox(ViewModels::IControlVm& viewModel, QWidget* parent)
    : QWidget(parent), m_viewModel(viewModel), m_boxPassword(new QLineEdit(this)),
      m_buttonOk(new QPushButton(QStringLiteral("OK"), this))
{
    setObjectName(QStringLiteral("passwordBox"));
    m_boxPassword->setObjectName(QStringLiteral("boxPassword"));
    m_buttonOk->setObjectName(QStringLiteral("buttonOk"));
    m_boxPassword->setEchoMode(QLineEdit::Password);
    m_boxPassword->setPlaceholderText(QStringLiteral("Password"));
    // The filter sees a key before the field does, which lets this class handle Enter without
    // subclassing QLineEdit.
    m_boxPassword->installEventFilter(this);

    auto* text = new QLabel(
        QStringLiteral("This device is protected by a password. Enter it to control the device."), this);
    text->setWordWrap(true);
    auto* row = new QHBoxLayout;
    row->addWidget(m_boxPassword, 1);
    row->addWidget(m_buttonOk);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(4, 8, 4, 4);
    layout->setSpacing(10);
    layout->addWidget(text);
    layout->addLayout(row);
    layout->addStretch(1);

    connect(m_buttonOk, &QPushButton::clicked, this, [this] { ButtonOk_Click(); });
}

bool PasswordBox::eventFilter(QObject* watched, QEvent* event)
{
    // Returning true ends the event here, so a handled Enter reaches neither the field nor a
    // parent.
    if (watched == m_boxPassword && event->type() == QEvent::KeyPress &&
        PasswordBox_KeyDown(static_cast<QKeyEvent*>(event)->key()))
        return true;
    return QWidget::eventFilter(watched, event);
}

void PasswordBox::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    // Spontaneous show events come from the window system, for instance when a minimised window is
    // restored; the focus is then left where it was.
    if (!event->spontaneous())
        Panel_Loaded();
}

void PasswordBox::Panel_Loaded()
{
    m_boxPassword->setFocus(Qt::OtherFocusReason);
}

bool PasswordBox::PasswordBox_KeyDown(int key)
{
    switch (key)
    {
    // Qt reports the main key as Key_Return and the one on the keypad as Key_Enter.
    case Qt::Key_Return:
    case Qt::Key_Enter:
        SetPassword();
        return true;
    case Qt::Key_Escape:
        // Not consumed: Escape belongs to the parents here; the typed secret goes all the same.
        m_boxPassword->clear();
        return false;
    default:
        return false;
    }
}

void PasswordBox::ButtonOk_Click()
{
    SetPassword();
}

void PasswordBox::SetPassword()
{
    // The text must be read before the field is cleared. An empty field is passed on as an empty
    // string.
    m_viewModel.SetPassword(ViewUtils::ToStdString(m_boxPassword->text()));
    m_boxPassword->clear();
}

} // namespace Vt::Device::Views
