/*
 * Swaps a single child of the layout between a label and an edit box. m_text outlives both: each
 * new child is filled from it, and the box writes it back when text is entered. LoadTextBlock and
 * LoadTextBox build the child, SetContent puts it in place of the old one, and whichever of
 * m_textBlock and m_textBox is set tells the current state.
 */
#include "vt/controls/EditableTextBlock.h"

#include "vt/controls/Theme.h"

#include <QContextMenuEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>

namespace Vt::Controls
{
namespace
{

constexpr double cDefaultHeight = 26;

int CompactHeight()
{
    const QVariant height = Theme::Application().Find(QStringLiteral("textBoxCompactHeight"));
    return height.isValid() ? qRound(height.toDouble()) : qRound(cDefaultHeight);
}

} // namespace

EditableTextBlock::EditableTextBlock(QWidget* parent)
    : QWidget(parent), m_layout(new QHBoxLayout(this)),
      m_editStyle(Theme::Application().Style(QStringLiteral("textBoxCompactStyle")))
{
    m_layout->setContentsMargins(0, 0, 0, 0);
    m_layout->setSpacing(0);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    // Fixed before the first label is built, because both kinds of child copy height().
    setFixedHeight(CompactHeight());
    LoadTextBlock();
}

void EditableTextBlock::SetText(const QString& text)
{
    // During an edit only the stored name changes; the open box keeps its text, and a later entry
    // there overwrites this one.
    m_text = text;
    if (m_textBlock)
        m_textBlock->setText(text);
}

void EditableTextBlock::SetTextAlignment(Qt::Alignment alignment)
{
    m_textAlignment = alignment & Qt::AlignHorizontal_Mask;
    if (m_textBlock)
        m_textBlock->setAlignment(m_textAlignment | Qt::AlignVCenter);
}

void EditableTextBlock::mouseDoubleClickEvent(QMouseEvent* event)
{
    if (m_textBlock)
        LoadTextBox();
    QWidget::mouseDoubleClickEvent(event);
}

void EditableTextBlock::contextMenuEvent(QContextMenuEvent* event)
{
    if (m_textBlock)
    {
        LoadTextBox();
        event->accept();
        return;
    }
    QWidget::contextMenuEvent(event);
}

void EditableTextBlock::LoadTextBlock()
{
    auto* block = new QLabel(m_text);
    block->setTextFormat(Qt::PlainText);
    block->setAlignment(m_textAlignment | Qt::AlignVCenter);
    block->setFixedHeight(height());
    block->setTextFormat(Qt::PlainText);
    // Clicks belong to this control, which opens the edit.
    block->setAttribute(Qt::WA_TransparentForMouseEvents);
    SetContent(block);
    m_textBlock = block;
}

void EditableTextBlock::LoadTextBox()
{
    auto* box = new LimitedTextBox;
    m_editStyle.ApplyTo(*box);
    box->setFixedHeight(height());
    box->setFont(font());
    box->SetTextEncoding(m_encoding);
    box->SetMaxLengthBytes(m_maxLengthBytes);
    box->setText(m_text);
    connect(box, &LimitedTextBox::OnTextEntered, this,
            [this](const QString& text)
            {
                // Stored before the signal goes out, so that a slot calling Text() gets the new
                // name.
                m_text = text;
                emit OnTextEntered(text);
            });
    // Switching back from inside the box's own focus handler: the box goes away once that
    // handler has returned.
    connect(
        box, &LimitedTextBox::LostFocus, this,
        [this, edit = QPointer<LimitedTextBox>(box)]
        {
            // The call is queued, so the box may be gone or replaced by now. A second LostFocus
            // from the same box finds m_textBox cleared and does nothing.
            if (edit && m_textBox == edit)
                LoadTextBlock();
        },
        Qt::QueuedConnection);
    SetContent(box);
    // Set only after SetContent, which clears both pointers; the same order holds in
    // LoadTextBlock.
    m_textBox = box;
    box->selectAll();
    box->setFocus(Qt::OtherFocusReason);
}

void EditableTextBlock::SetContent(QWidget* content)
{
    QWidget* old = m_textBox ? static_cast<QWidget*>(m_textBox) : m_textBlock.data();
    if (old)
    {
        m_layout->removeWidget(old);
        old->hide();
        // Deferred, since the old child may still have events or handlers in progress; it is
        // hidden and out of the layout at once.
        old->deleteLater();
    }
    m_textBox = nullptr;
    m_textBlock = nullptr;
    m_layout->addWidget(content);
    content->show();
}

} // namespace Vt::Controls
