// A name shown as plain text that turns into a LimitedTextBox on a double click or a right
// click, and back into text when the edit ends (after the box's own commit, so the new name
// is shown).
#pragma once

#include "vt/controls/LimitedTextBox.h"
#include "vt/controls/Style.h"

#include <QLabel>
#include <QPointer>
#include <QString>
#include <QWidget>

class QHBoxLayout;

namespace Vt::Controls
{

class EditableTextBlock : public QWidget
{
    Q_OBJECT
    Q_PROPERTY(int MaxLengthBytes READ MaxLengthBytes WRITE SetMaxLengthBytes)

public:
    explicit EditableTextBlock(QWidget* parent = nullptr);

    const QString& Text() const { return m_text; }
    // Stores the name and shows it when the text is on display.
    void SetText(const QString& text);
    // Stores the name without touching what is shown.
    void SetT(const QString& text) { m_text = text; }

    // Style of the edit box; the theme's "textBoxCompactStyle" by default.
    const Vt::Controls::Style& EditStyle() const { return m_editStyle; }
    void SetEditStyle(const Vt::Controls::Style& style) { m_editStyle = style; }

    // Horizontal alignment of the shown text; left by default.
    Qt::Alignment TextAlignment() const { return m_textAlignment; }
    void SetTextAlignment(Qt::Alignment alignment);

    int MaxLengthBytes() const { return m_maxLengthBytes; }
    void SetMaxLengthBytes(int bytes) { m_maxLengthBytes = bytes; }
    Vt::Controls::TextEncoding TextEncoding() const { return m_encoding; }
    void SetTextEncoding(Vt::Controls::TextEncoding encoding) { m_encoding = encoding; }

    // The shown text or the edit box, whichever is the content now.
    QLabel* TextBlock() const { return m_textBlock; }
    LimitedTextBox* TextBox() const { return m_textBox; }

signals:
    void OnTextEntered(const QString& text);

protected:
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;

private:
    void LoadTextBlock();
    void LoadTextBox();
    void SetContent(QWidget* content);

    QHBoxLayout* m_layout;
    QPointer<QLabel> m_textBlock;
    QPointer<LimitedTextBox> m_textBox;
    QString m_text;
    Vt::Controls::Style m_editStyle;
    Qt::Alignment m_textAlignment = Qt::AlignLeft;
    int m_maxLengthBytes = 0;
    Vt::Controls::TextEncoding m_encoding = Vt::Controls::TextEncoding::Unicode;
};

} // namespace Vt::Controls
