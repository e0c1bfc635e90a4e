/*
 * Checks that a LazyComboBox puts off building its popup list until it is opened, yet reports the
 * size and uses the font a plain QComboBox would.
 */
#include "vt/controls/LazyComboBox.h"

#include <QAbstractItemView>
#include <QFont>
#include <QTest>

#include <gtest/gtest.h>

namespace Vt::Controls
{
namespace
{

const QStringList cItems{QStringLiteral("Mic"), QStringLiteral("Line"), QStringLiteral("Hi-Z")};

QFont Large()
{
    QFont font;
    font.setPixelSize(23);
    return font;
}

// A plain combo box set up alike: what the lazy one must look like.
QSize PlainSizeHint(const QFont& font)
{
    QComboBox plain;
    plain.addItems(cItems);
    plain.setFont(font);
    return plain.sizeHint();
}

TEST(LazyComboBoxTest, AFontBeforeTheFirstShowBuildsNoPopupAndTheOpenedListHasIt)
{
    LazyComboBox box;
    box.addItems(cItems);
    box.setFont(Large());
    EXPECT_FALSE(box.HasPopup());

    box.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&box));
    EXPECT_EQ(box.sizeHint(), PlainSizeHint(Large()));
    EXPECT_FALSE(box.HasPopup()) << "shown but not opened";

    box.showPopup();
    ASSERT_TRUE(box.HasPopup());
    EXPECT_TRUE(box.view()->isVisible());
    EXPECT_EQ(box.view()->font().pixelSize(), 23);
    // Filling the empty box made item 0 current, so one step down and Return choose index 1.
    QTest::keyClick(box.view(), Qt::Key_Down);
    QTest::keyClick(box.view(), Qt::Key_Return);
    EXPECT_EQ(box.currentIndex(), 1);
}

TEST(LazyComboBoxTest, AFontChangeAfterTheBoxWasSizedActsAtOnce)
{
    LazyComboBox box;
    box.addItems(cItems);
    box.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&box));
    // Taking the hint here matters: one kept from before the font change would fail both
    // comparisons below.
    const QSize before = box.sizeHint();

    box.setFont(Large());
    EXPECT_NE(box.sizeHint(), before);
    EXPECT_EQ(box.sizeHint(), PlainSizeHint(Large()));
    // The list was not opened; view() hands it out all the same, already in the new font.
    EXPECT_EQ(box.view()->font().pixelSize(), 23);
}

} // namespace
} // namespace Vt::Controls
