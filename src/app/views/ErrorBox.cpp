/*
 * Builds the box on the stack and runs it modally; exec() spins an event loop of its own, so
 * timers and posted events are still handled meanwhile.
 */
#include "app/views/ErrorBox.h"

#include <QMessageBox>

namespace ToberController::Views
{

void ErrorBox::Show(QWidget* parent, const QString& message)
{
    QMessageBox box(QMessageBox::Critical, QString::fromLatin1(cTitle), message, QMessageBox::Close, parent);
    box.setObjectName(QStringLiteral("ErrorBox"));
    box.exec();
}

} // namespace ToberController::Views
