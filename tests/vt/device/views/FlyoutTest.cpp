// A confirmation opens inside its anchor's window: below the anchor where there is room, above it
// near the window's foot, and moved left when the anchor sits at the window's right edge.
#include "vt/device/views/Flyout.h"
#include "vt/controls/Theme.h"

#include <QApplication>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

namespace
{

using Vt::Device::Views::Flyout;

TEST(FlyoutTest, AConfirmationOpensInsideItsAnchorsWindow)
{
    QWidget window;
    window.resize(600, 400);
    window.move(40, 30);
    auto* anchor = new QPushButton(QStringLiteral("Restore Defaults"), &window);
    Flyout flyout(&window);
    flyout.SetConfirmation(QStringLiteral("Restore the defaults of this page?"), QStringLiteral("I am sure"),
                           QStringLiteral("Restore"));
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    const QRect inside(window.mapToGlobal(QPoint(0, 0)), window.size());

    const struct
    {
        const char* where;
        QPoint at; // the anchor's top left corner in the window
        bool below;
    } cases[] = {
        {"top left", {10, 10}, true},
        {"at the right edge", {600 - 110, 10}, true},
        {"at the bottom right corner", {600 - 110, 400 - 30}, false},
    };
    for (const auto& c : cases)
    {
        anchor->setGeometry(QRect(c.at, QSize(110, 28)));
        flyout.ShowAt(*anchor);
        ASSERT_TRUE(flyout.IsOpen()) << c.where;
        EXPECT_TRUE(inside.contains(flyout.frameGeometry())) << c.where;
        const int anchorTop = anchor->mapToGlobal(QPoint(0, 0)).y();
        EXPECT_EQ(flyout.geometry().top() > anchorTop, c.below) << c.where;
        flyout.Hide();
    }
}

} // namespace
