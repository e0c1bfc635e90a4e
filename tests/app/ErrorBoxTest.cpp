// An error that escaped every handler is shown in the error box, with its message.
#include "app/views/ErrorBox.h"

#include <QAbstractButton>
#include <QApplication>
#include <QMessageBox>
#include <QTimer>

#include <gtest/gtest.h>

namespace
{

TEST(ErrorBox, ShowsTheMessageUnderItsTitleUntilClosed)
{
    QString title;
    QString text;
    // Queued before the box is opened, because Show does not return until the box is closed. The
    // timer fires inside the box's own event loop, and without it the test would hang.
    QTimer::singleShot(0,
                       [&]
                       {
                           QMessageBox* box = nullptr;
                           // Show hands out no pointer, so the box is looked for among the visible
                           // top-level windows.
                           for (QWidget* widget : QApplication::topLevelWidgets())
                           {
                               if (auto* candidate = qobject_cast<QMessageBox*>(widget);
                                   candidate && candidate->isVisible())
                                   box = candidate;
                           }
                           ASSERT_NE(box, nullptr);
                           title = box->windowTitle();
                           text = box->text();
                           // Clicked last, after title and text are copied, since the box may not
                           // outlive its closing.
                           box->button(QMessageBox::Close)->click();
                       });
    ToberController::Views::ErrorBox::Show(nullptr, QStringLiteral("Socket error: no route"));
    EXPECT_EQ(title, QStringLiteral("Vantrel Controller Error"));
    EXPECT_EQ(text, QStringLiteral("Socket error: no route"));
}

} // namespace
