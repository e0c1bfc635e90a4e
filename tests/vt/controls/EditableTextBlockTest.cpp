/*
 * Checks a label that turns into a text box for renaming and back again. A double click or a
 * context menu opens the box; Enter or loss of focus commits the text, and Escape drops it.
 * TextBlock() and TextBox() tell which of the two is present, as the other is null. The way back
 * may need the event loop, so tests wait for the text block before they read it.
 */
#include "vt/controls/EditableTextBlock.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QSignalSpy>
#include <QTest>
#include <QVBoxLayout>
#include <gtest/gtest.h>

namespace Vt::Controls
{
namespace
{

// The window's layout reparents both widgets, so the window deletes them and the pointers here own
// nothing. The line edit is there to take the focus away from the block. The window has to be
// active, or focus and its loss could not be tested.
class EditableTextBlockTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        auto* layout = new QVBoxLayout(&m_window);
        m_block = new EditableTextBlock;
        m_other = new QLineEdit;
        layout->addWidget(m_block);
        layout->addWidget(m_other);
        m_block->SetText(QStringLiteral("Mic 1"));
        m_window.resize(240, 80);
        m_window.show();
        m_window.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&m_window));
    }

    // Returns null when the double click opened no box, so callers check the result before typing.
    LimitedTextBox* OpenEdit()
    {
        QTest::mouseDClick(m_block, Qt::LeftButton, {}, QPoint(10, 5));
        return m_block->TextBox();
    }

    // Waits until the edit box has made way for the text again.
    bool BackToText()
    {
        // Runs the event loop while it polls, for a second at most, and returns false if the text
        // has not come back.
        return QTest::qWaitFor([this] { return m_block->TextBlock() != nullptr; }, 1000);
    }

    QWidget m_window;
    EditableTextBlock* m_block = nullptr;
    QLineEdit* m_other = nullptr;
};

TEST_F(EditableTextBlockTest, ShowsTheNameAsText)
{
    ASSERT_NE(m_block->TextBlock(), nullptr);
    EXPECT_EQ(m_block->TextBox(), nullptr);
    EXPECT_EQ(m_block->TextBlock()->text(), QStringLiteral("Mic 1"));
    m_block->SetText(QStringLiteral("Mic 2"));
    EXPECT_EQ(m_block->TextBlock()->text(), QStringLiteral("Mic 2"));
}

TEST_F(EditableTextBlockTest, DoubleClickEditsAndEnterCommits)
{
    // Encoding and limit are set on the block before the box opens; the checks below show that the
    // box takes both over.
    m_block->SetTextEncoding(TextEncoding::Utf8);
    m_block->SetMaxLengthBytes(6);
    QSignalSpy entered(m_block, &EditableTextBlock::OnTextEntered);

    LimitedTextBox* box = OpenEdit();
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(m_block->TextBlock(), nullptr);
    EXPECT_EQ(box->text(), QStringLiteral("Mic 1"));
    EXPECT_TRUE(box->hasFocus());
    EXPECT_EQ(box->selectedText(), QStringLiteral("Mic 1"));
    EXPECT_EQ(box->TextEncoding(), TextEncoding::Utf8);
    EXPECT_EQ(box->MaxLengthBytes(), 6);

    // In UTF-8 these characters take one byte each, so "Vocal" and the space fill the six bytes
    // and "12" is dropped. The trailing space is kept in the committed name.
    QTest::keyClicks(box, QStringLiteral("Vocal 12")); // replaces the selection; 6 bytes fit
    QTest::keyClick(box, Qt::Key_Return);
    ASSERT_TRUE(BackToText());
    EXPECT_EQ(m_block->Text(), QStringLiteral("Vocal "));
    EXPECT_EQ(m_block->TextBlock()->text(), QStringLiteral("Vocal "));
    ASSERT_EQ(entered.count(), 1);
    EXPECT_EQ(entered.at(0).at(0).toString(), QStringLiteral("Vocal "));
}

TEST_F(EditableTextBlockTest, RightClickEditsAndEscapeKeepsTheName)
{
    QSignalSpy entered(m_block, &EditableTextBlock::OnTextEntered);
    QContextMenuEvent menu(QContextMenuEvent::Mouse, QPoint(5, 5), m_block->mapToGlobal(QPoint(5, 5)));
    // sendEvent delivers directly, so the box can be read on the next line without waiting.
    QApplication::sendEvent(m_block, &menu);
    LimitedTextBox* box = m_block->TextBox();
    ASSERT_NE(box, nullptr);
    QTest::keyClicks(box, QStringLiteral("Drums"));
    QTest::keyClick(box, Qt::Key_Escape);
    ASSERT_TRUE(BackToText());
    EXPECT_EQ(m_block->Text(), QStringLiteral("Mic 1"));
    EXPECT_EQ(m_block->TextBlock()->text(), QStringLiteral("Mic 1"));
    EXPECT_EQ(entered.count(), 0);
}

TEST_F(EditableTextBlockTest, ClickingElsewhereCommits)
{
    QSignalSpy entered(m_block, &EditableTextBlock::OnTextEntered);
    LimitedTextBox* box = OpenEdit();
    ASSERT_NE(box, nullptr);
    // The box opens with the whole name selected. End clears the selection, so "0" is added to
    // give "Mic 10"; without it the name would become just "0".
    QTest::keyClick(box, Qt::Key_End);
    QTest::keyClicks(box, QStringLiteral("0"));
    m_other->setFocus(Qt::MouseFocusReason);
    ASSERT_TRUE(BackToText());
    EXPECT_EQ(m_block->TextBlock()->text(), QStringLiteral("Mic 10"));
    EXPECT_EQ(entered.count(), 1);
}

TEST_F(EditableTextBlockTest, TChangesTheNameButNotTheShownText)
{
    // SetT changes the stored name and leaves the label behind, unlike SetText, which updates
    // both. Opening and leaving the box without typing is enough to bring the label into line.
    m_block->SetT(QStringLiteral("Bass"));
    EXPECT_EQ(m_block->Text(), QStringLiteral("Bass"));
    EXPECT_EQ(m_block->TextBlock()->text(), QStringLiteral("Mic 1"));
    // The next edit starts from it, and the text shown after it is the name.
    LimitedTextBox* box = OpenEdit();
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->text(), QStringLiteral("Bass"));
    m_other->setFocus(Qt::MouseFocusReason);
    ASSERT_TRUE(BackToText());
    EXPECT_EQ(m_block->TextBlock()->text(), QStringLiteral("Bass"));
}

} // namespace
} // namespace Vt::Controls
