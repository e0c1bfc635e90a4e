/*
 * Checks a text field that limits its text by encoded bytes instead of characters and reports
 * finished edits. The first tests cover the length calculation, then the limit as met by typing
 * and by pasting. The focus tests follow one edit: the text present when the focus arrives is the
 * starting point, Enter or a loss of focus reports a changed text once, and Escape goes back to
 * the start without a report. Input goes through key events or the clipboard, while setText just
 * provides starting texts.
 */
#include "vt/controls/LimitedTextBox.h"

#include <QApplication>
#include <QClipboard>
#include <QKeyEvent>
#include <QLineEdit>
#include <QSignalSpy>
#include <QTest>
#include <QVBoxLayout>
#include <gtest/gtest.h>
#include <optional>

namespace Vt::Controls
{
namespace
{

// Types each character (a surrogate pair as one key, as a keyboard or input method sends it)
// with its text; QTest::keyClicks only carries Latin-1.
void Type(QWidget& widget, const QString& text)
{
    for (qsizetype i = 0; i < text.size(); ++i)
    {
        // A high surrogate takes the next unit along; one at the very end has no partner and is
        // sent alone, which the unpaired case below relies on.
        const qsizetype n = text[i].isHighSurrogate() && i + 1 < text.size() ? 2 : 1;
        const QString key = text.mid(i, n);
        // Skips the second half of a pair: for a smiley at 0, i becomes 1 here and the loop moves
        // it on to 2.
        i += n - 1;
        // The character travels in the event's text, so the key code can stay unknown.
        QKeyEvent press(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, key);
        QApplication::sendEvent(&widget, &press);
        QKeyEvent release(QEvent::KeyRelease, Qt::Key_unknown, Qt::NoModifier, key);
        QApplication::sendEvent(&widget, &release);
    }
}

// These two units in this order make up the smiley below; alone or swapped they are not valid
// text.
const QString cUnpairedHigh = QString(QChar(0xD83D));
const QString cUnpairedLow = QString(QChar(0xDE00));
const QString cSmiley = QStringLiteral("\U0001F600"); // a surrogate pair

TEST(LimitedTextBoxTest, EncodedLengthPerEncoding)
{
    struct Row
    {
        QString text;
        // An empty optional means that the text cannot be encoded at all, as opposed to 0 for an
        // empty text.
        std::optional<qsizetype> unicode, utf8, ascii;
    };
    // Unicode counts two bytes per UTF-16 unit, so "a", smiley, "b" is four units or 8 bytes. In
    // UTF-8 the same text takes 1 + 4 + 1 = 6, and ASCII has no code for the smiley.
    const Row rows[] = {
        {QString(), 0, 0, 0},
        {QStringLiteral("Mic 1"), 10, 5, 5},
        {QStringLiteral("\u00e9"), 2, 2, std::nullopt},  // é
        {QStringLiteral("\u20ac5"), 4, 4, std::nullopt}, // €5
        {cSmiley, 4, 4, std::nullopt},
        {QStringLiteral("a") + cSmiley + QStringLiteral("b"), 8, 6, std::nullopt},
        {cUnpairedHigh, std::nullopt, std::nullopt, std::nullopt},
        {cUnpairedLow + QStringLiteral("x"), std::nullopt, std::nullopt, std::nullopt},
        {cUnpairedLow + cUnpairedHigh, std::nullopt, std::nullopt, std::nullopt}, // reversed
        {QStringLiteral("x") + cUnpairedHigh, std::nullopt, std::nullopt, std::nullopt},
        {QStringLiteral("\x7f"), 2, 1, 1},
    };
    for (const Row& r : rows)
    {
        EXPECT_EQ(LimitedTextBox::EncodedLength(r.text, TextEncoding::Unicode), r.unicode)
            << r.text.toStdString();
        EXPECT_EQ(LimitedTextBox::EncodedLength(r.text, TextEncoding::Utf8), r.utf8) << r.text.toStdString();
        EXPECT_EQ(LimitedTextBox::EncodedLength(r.text, TextEncoding::Ascii), r.ascii)
            << r.text.toStdString();
    }
}

TEST(LimitedTextBoxTest, TypingStopsAtTheBudget)
{
    struct Row
    {
        TextEncoding encoding;
        int budget;
        QString typed;
        QString kept;
    };
    // A key that does not fit is dropped and typing goes on. With "ab" and two smileys, 2 + 4 = 6
    // bytes fit but 10 exceed 8. In Unicode, seven digits take 14 bytes and a smiley would make 18
    // of 16. Budgets of 0 and -1 set no limit, yet characters the encoding cannot hold are still
    // refused.
    const Row rows[] = {
        {TextEncoding::Utf8, 8, QStringLiteral("abcdefghi"), QStringLiteral("abcdefgh")},
        {TextEncoding::Utf8, 8, QStringLiteral("\u00e9\u00e9\u00e9\u00e9\u00e9"),
         QStringLiteral("\u00e9\u00e9\u00e9\u00e9")},
        // A three-byte character no longer fits after six bytes; a one-byte one does.
        {TextEncoding::Utf8, 8, QStringLiteral("\u00e9\u00e9\u00e9\u20acx"),
         QStringLiteral("\u00e9\u00e9\u00e9x")},
        {TextEncoding::Utf8, 8, QStringLiteral("ab") + cSmiley + cSmiley, QStringLiteral("ab") + cSmiley},
        {TextEncoding::Unicode, 16, QStringLiteral("123456789"), QStringLiteral("12345678")},
        {TextEncoding::Unicode, 16, QStringLiteral("1234567") + cSmiley, QStringLiteral("1234567")},
        {TextEncoding::Ascii, 8, QStringLiteral("a\u00e9 b") + cSmiley, QStringLiteral("a b")},
        {TextEncoding::Ascii, 0, QStringLiteral("long name \u00e9 without limit"),
         QStringLiteral("long name  without limit")},
        {TextEncoding::Utf8, 0, QStringLiteral("\u00e9\u20ac") + cSmiley,
         QStringLiteral("\u00e9\u20ac") + cSmiley},
        {TextEncoding::Unicode, -1, QStringLiteral("x") + cUnpairedHigh, QStringLiteral("x")},
    };
    for (const Row& r : rows)
    {
        LimitedTextBox box;
        box.SetTextEncoding(r.encoding);
        box.SetMaxLengthBytes(r.budget);
        Type(box, r.typed);
        EXPECT_EQ(box.text(), r.kept) << r.typed.toStdString();
    }
}

TEST(LimitedTextBoxTest, PasteOverBudgetIsRefusedWhole)
{
    LimitedTextBox box;
    box.SetTextEncoding(TextEncoding::Utf8);
    box.SetMaxLengthBytes(8);
    box.setText(QStringLiteral("abc"));
    // Puts the cursor behind "abc" without selecting, so the paste adds to the text.
    box.end(false);

    // 3 + 6 = 9 bytes exceed the 8. Two of the characters would fit, but a paste is not cut down
    // to what fits.
    QApplication::clipboard()->setText(QStringLiteral("\u00e9\u00e9\u00e9")); // 6 more bytes
    box.paste();
    EXPECT_EQ(box.text(), QStringLiteral("abc"));

    QApplication::clipboard()->setText(QStringLiteral("de\u00e9")); // 4 more: fits
    box.paste();
    EXPECT_EQ(box.text(), QStringLiteral("abcde\u00e9"));

    // Replacing the selection counts the text after the replacement.
    box.selectAll();
    // Eight bytes replace the seven selected ones and just fit; adding them to the old length
    // would give 15 and refuse the paste.
    QApplication::clipboard()->setText(QStringLiteral("12345678"));
    box.paste();
    EXPECT_EQ(box.text(), QStringLiteral("12345678"));

    LimitedTextBox ascii;
    ascii.SetTextEncoding(TextEncoding::Ascii);
    QApplication::clipboard()->setText(QStringLiteral("Caf\u00e9"));
    // No budget is set here: the last character alone makes the paste fail, and "Caf" is not kept
    // either.
    ascii.paste();
    EXPECT_EQ(ascii.text(), QString());
}

// A window with the box and one more field the focus can move to.
class FocusFixture : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // Adding the fields to this layout makes them children of m_window, which deletes them;
        // the raw pointers do not own them.
        auto* layout = new QVBoxLayout(&m_window);
        m_box = new LimitedTextBox;
        m_other = new QLineEdit;
        layout->addWidget(m_box);
        layout->addWidget(m_other);
        // Set before the box gets the focus, so "Input 1" is the text an edit starts from and
        // Escape returns to.
        m_box->setText(QStringLiteral("Input 1"));
        m_window.show();
        m_window.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&m_window));
        m_box->setFocus(Qt::TabFocusReason);
        ASSERT_TRUE(m_box->hasFocus());
    }

    QWidget m_window;
    LimitedTextBox* m_box = nullptr;
    QLineEdit* m_other = nullptr;
};

TEST_F(FocusFixture, EnterCommitsOnceAndMovesTheFocusOn)
{
    QSignalSpy entered(m_box, &LimitedTextBox::OnTextEntered);
    // The text must not be selected when the Tab focus arrives, or "x" would replace it instead of
    // giving "Input 1x".
    Type(*m_box, QStringLiteral("x"));
    // Enter commits and then moves the focus on. The focus loss this causes must not commit the
    // same text a second time.
    QTest::keyClick(m_box, Qt::Key_Return);
    EXPECT_TRUE(m_other->hasFocus());
    ASSERT_EQ(entered.count(), 1);
    EXPECT_EQ(entered.at(0).at(0).toString(), QStringLiteral("Input 1x"));
    // A second visit without typing starts from the committed text and therefore reports nothing.
    m_box->setFocus(Qt::TabFocusReason);
    m_other->setFocus(Qt::TabFocusReason);
    EXPECT_EQ(entered.count(), 1);
}

TEST_F(FocusFixture, EscapeRestoresAndReportsNothing)
{
    QSignalSpy entered(m_box, &LimitedTextBox::OnTextEntered);
    QSignalSpy lost(m_box, &LimitedTextBox::LostFocus);
    m_box->selectAll();
    Type(*m_box, QStringLiteral("Vocals"));
    EXPECT_EQ(m_box->text(), QStringLiteral("Vocals"));
    // Escape gives up the focus too. The old text has to be back by then, or the focus loss would
    // report "Vocals".
    QTest::keyClick(m_box, Qt::Key_Escape);
    EXPECT_EQ(m_box->text(), QStringLiteral("Input 1"));
    EXPECT_FALSE(m_box->hasFocus());
    EXPECT_EQ(entered.count(), 0);
    EXPECT_EQ(lost.count(), 1);
}

TEST_F(FocusFixture, FocusLossCommitsOnlyAChangedText)
{
    QSignalSpy entered(m_box, &LimitedTextBox::OnTextEntered);
    m_other->setFocus(Qt::MouseFocusReason);
    EXPECT_EQ(entered.count(), 0);

    m_box->setFocus(Qt::MouseFocusReason);
    m_box->selectAll();
    Type(*m_box, QStringLiteral("Guitar"));
    m_other->setFocus(Qt::MouseFocusReason);
    ASSERT_EQ(entered.count(), 1);
    EXPECT_EQ(entered.at(0).at(0).toString(), QStringLiteral("Guitar"));

    // Changed and changed back is no change.
    m_box->setFocus(Qt::TabFocusReason);
    m_box->end(false);
    // Goes from "Guitar" to "Guitars" and back, so what counts is the text at the end, not that
    // keys were pressed.
    Type(*m_box, QStringLiteral("s"));
    QTest::keyClick(m_box, Qt::Key_Backspace);
    m_other->setFocus(Qt::TabFocusReason);
    EXPECT_EQ(entered.count(), 1);
}

TEST_F(FocusFixture, AContextMenuDoesNotEndTheEdit)
{
    QSignalSpy entered(m_box, &LimitedTextBox::OnTextEntered);
    Type(*m_box, QStringLiteral("2"));
    // Sends the focus events an opening and closing menu would cause, without showing one; the
    // popup reason is what sets them apart.
    QFocusEvent out(QEvent::FocusOut, Qt::PopupFocusReason);
    QApplication::sendEvent(m_box, &out);
    // The return must not take "Input 12" as a new starting text, since Escape below still has to
    // restore "Input 1".
    QFocusEvent in(QEvent::FocusIn, Qt::PopupFocusReason);
    QApplication::sendEvent(m_box, &in);
    EXPECT_EQ(entered.count(), 0);
    QTest::keyClick(m_box, Qt::Key_Escape);
    EXPECT_EQ(m_box->text(), QStringLiteral("Input 1"));
    EXPECT_EQ(entered.count(), 0);
}

TEST(LimitedTextBoxAloneTest, EnterCommitsWithNowhereElseToGo)
{
    LimitedTextBox box;
    box.show();
    box.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&box));
    box.setFocus(Qt::TabFocusReason);
    QSignalSpy entered(&box, &LimitedTextBox::OnTextEntered);
    Type(box, QStringLiteral("Talk"));
    // With no other field to move to, the box has to give up the focus itself. This is the
    // keypad's Enter key, where the earlier test used Return.
    QTest::keyClick(&box, Qt::Key_Enter);
    EXPECT_FALSE(box.hasFocus());
    ASSERT_EQ(entered.count(), 1);
    EXPECT_EQ(entered.at(0).at(0).toString(), QStringLiteral("Talk"));
}

} // namespace
} // namespace Vt::Controls
