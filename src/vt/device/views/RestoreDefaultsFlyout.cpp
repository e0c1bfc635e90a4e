/*
 * Puts a tick between the page's restore button and its restore callback: the button opens the
 * flyout, each opening clears the check box, the box's state enables or disables the confirm
 * button, and a confirmed click closes the flyout and runs the callback.
 */
#include "vt/device/views/RestoreDefaultsFlyout.h"

#include <QCheckBox>
#include <QPushButton>
#include <QToolButton>

namespace Vt::Device::Views
{

RestoreDefaultsFlyout::RestoreDefaultsFlyout(QWidget* owner, const QString& question,
                                             const QString& checkText, std::function<void()> restore)
    : Flyout(owner), m_buttonRestore(new QToolButton(owner)), m_restore(std::move(restore))
{
    m_buttonRestore->setObjectName(QStringLiteral("buttonRestore"));
    m_buttonRestore->setText(QStringLiteral("Restore Defaults"));
    m_buttonRestore->setFocusPolicy(Qt::NoFocus);
    SetConfirmation(question, checkText, QStringLiteral("Restore"));
    // Set by hand because clearing a box that is already clear emits no toggled signal, so the
    // first opening would otherwise show an enabled button.
    Button()->setEnabled(false);

    connect(m_buttonRestore, &QToolButton::clicked, this, [this] { ShowAt(*m_buttonRestore); });
    connect(this, &Flyout::Opening, this, [this] { CheckBox()->setChecked(false); });
    connect(Button(), &QPushButton::clicked, this, [this] { Confirm_Click(); });
    connect(CheckBox(), &QCheckBox::toggled, Button(), &QPushButton::setEnabled);
}

void RestoreDefaultsFlyout::Confirm_Click()
{
    if (!CheckBox()->isChecked())
        return;
    Hide();
    // Calling an empty std::function throws, so a flyout built without a callback just closes.
    if (m_restore)
        m_restore();
}

} // namespace Vt::Device::Views
