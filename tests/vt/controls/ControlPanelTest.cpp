/*
 * Checks how a control panel arranges its caption, header buttons and content, together with the
 * widget helpers for finding children and dropping focus and the design-time sample setters. The
 * panel tests look inside the panel by object name, so the names topRow, buttonPanel and caption
 * are part of what they pin down. Only the focus test needs a shown and active window; the others
 * work on widgets that are never shown.
 */
#include "vt/controls/ControlPanel.h"
#include "vt/controls/DesignTime.h"
#include "vt/controls/Utils.h"

#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QVBoxLayout>

#include <gtest/gtest.h>

namespace Vt::Controls
{
namespace
{

TEST(ControlPanelTest, HeaderButtonsGoToColumnOneOfTheTopRow)
{
    ControlPanel panel;
    auto* first = new QPushButton(QStringLiteral("A"));
    auto* second = new QPushButton(QStringLiteral("B"));
    panel.AddButton(first);
    panel.AddButton(second);
    panel.SetCaption(QStringLiteral("Audio Settings"));

    auto* topRow = Utils::FindChild(&panel, QStringLiteral("topRow"));
    ASSERT_NE(topRow, nullptr);
    auto* grid = qobject_cast<QGridLayout*>(topRow->layout());
    ASSERT_NE(grid, nullptr);
    auto* buttons = Utils::FindChild(topRow, QStringLiteral("buttonPanel"));
    ASSERT_NE(buttons, nullptr);
    // getItemPosition leaves these untouched for an index that is not in the grid, so a button
    // panel placed elsewhere keeps column at -1 and fails the check.
    int row = -1, column = -1, rowSpan = 0, columnSpan = 0;
    grid->getItemPosition(grid->indexOf(buttons), &row, &column, &rowSpan, &columnSpan);
    EXPECT_EQ(column, 1);
    // The list keeps the order in which the buttons were added, and the buttons sit in the inner
    // panel rather than directly in the grid.
    EXPECT_EQ(panel.Buttons(), (QList<QWidget*>{first, second}));
    EXPECT_EQ(first->parentWidget(), buttons);

    auto* caption = Utils::FindChild<QLabel>(topRow, QStringLiteral("caption"));
    ASSERT_NE(caption, nullptr);
    EXPECT_EQ(caption->text(), QStringLiteral("Audio Settings"));
    grid->getItemPosition(grid->indexOf(caption), &row, &column, &rowSpan, &columnSpan);
    EXPECT_EQ(column, 0);
}

// The template gets the caption as a variant and the parent to build under. It does not name its
// widget, so finding the view as "caption" shows that the panel gives it that name.
TEST(ControlPanelTest, CaptionTemplateMakesTheCaptionView)
{
    ControlPanel panel;
    panel.SetCaptionTemplate([](const QVariant& caption, QWidget* parent)
                             { return new QPushButton(caption.toString().toUpper(), parent); });
    panel.SetCaption(QStringLiteral("mixer"));
    auto* caption = Utils::FindChild<QPushButton>(&panel, QStringLiteral("caption"));
    ASSERT_NE(caption, nullptr);
    EXPECT_EQ(caption->text(), QStringLiteral("MIXER"));
}

TEST(ControlPanelTest, NewContentReplacesTheOld)
{
    ControlPanel panel;
    // The QPointer turns null when its label is deleted. No event loop runs before the check, so
    // the old content has to be gone by the time SetContent returns, not merely queued for
    // deletion.
    QPointer<QLabel> first = new QLabel(QStringLiteral("one"));
    panel.SetContent(first);
    EXPECT_EQ(first->parentWidget(), &panel);
    auto* second = new QLabel(QStringLiteral("two"));
    panel.SetContent(second);
    EXPECT_TRUE(first.isNull());
    EXPECT_EQ(panel.Content(), second);
}

TEST(UtilsTest, FindChildSearchesDepthFirstAndSkipsTheParent)
{
    QWidget root;
    root.setObjectName(QStringLiteral("target"));
    auto* a = new QWidget(&root);
    auto* aInner = new QWidget(a);
    auto* deep = new QWidget(aInner);
    deep->setObjectName(QStringLiteral("target"));
    auto* b = new QWidget(&root);
    b->setObjectName(QStringLiteral("target"));

    EXPECT_EQ(Utils::FindChild(&root, QStringLiteral("target")), deep) << "pre-order: a's subtree before b";
    // The search starts below the given widget, so the root's own matching name does not count,
    // and a search from deep, which has no children, finds nothing.
    EXPECT_EQ(Utils::FindChild(a, QStringLiteral("target")), deep);
    EXPECT_EQ(Utils::FindChild(&root, QStringLiteral("Target")), nullptr) << "names compare exactly";
    EXPECT_EQ(Utils::FindChild(deep, QStringLiteral("target")), nullptr);
    EXPECT_EQ(Utils::FindChild(nullptr, QStringLiteral("target")), nullptr);
}

TEST(UtilsTest, LoseFocusMovesTheFocusAndKeepsTheSettings)
{
    QWidget window;
    auto* layout = new QVBoxLayout(&window);
    auto* edit = new QLineEdit;
    auto* other = new QLineEdit;
    layout->addWidget(edit);
    layout->addWidget(other);
    window.show();
    // A widget gets keyboard focus only in the active window, so the rest would mean nothing
    // before this.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    edit->setFocus();
    ASSERT_TRUE(edit->hasFocus());

    Utils::LoseFocus(edit);
    EXPECT_FALSE(edit->hasFocus());
    EXPECT_TRUE(edit->isEnabled());
    EXPECT_EQ(edit->focusPolicy(), Qt::StrongFocus);

    other->setEnabled(false);
    Utils::LoseFocus(other);
    EXPECT_FALSE(other->isEnabled()) << "a disabled control stays disabled";

    // A control disabled only through its parent does not become disabled by itself.
    window.setEnabled(false);
    Utils::LoseFocus(edit);
    window.setEnabled(true);
    // Read only after the window is enabled again: a child disabled in its own right would stay
    // disabled then, while one disabled through its parent comes back.
    EXPECT_TRUE(edit->isEnabled());
    Utils::LoseFocus(nullptr);
}

// The setters leave the label alone, and the getters answer with a null string and an invalid
// variant even after a sample was set.
TEST(DesignTimeTest, SamplesNeverReachTheRunningProgram)
{
    QLabel label(QStringLiteral("real"));
    DesignTime::SetText(&label, QStringLiteral("sample"));
    DesignTime::SetContent(&label, QStringLiteral("sample"));
    EXPECT_TRUE(DesignTime::GetText(&label).isNull());
    EXPECT_FALSE(DesignTime::GetContent(&label).isValid());
    EXPECT_EQ(label.text(), QStringLiteral("real"));
}

} // namespace
} // namespace Vt::Controls
