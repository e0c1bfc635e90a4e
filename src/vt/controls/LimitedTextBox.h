// A one-line text box for names kept in a fixed number of bytes on a device: an edit whose
// text would not fit MaxLengthBytes in TextEncoding (or holds a character the encoding
// cannot represent) is refused whole, typed or pasted. Enter commits, Escape restores the
// text the box had when it got the focus; the entered text is reported once, when the focus
// leaves with a changed text.
#pragma once

#include "vt/controls/TextEncoding.h"

#include <QLineEdit>
#include <QString>
#include <optional>

namespace Vt::Controls
{

class LimitedTextBox : public QLineEdit
{
    Q_OBJECT
    Q_PROPERTY(int MaxLengthBytes READ MaxLengthBytes WRITE SetMaxLengthBytes)

public:
    explicit LimitedTextBox(QWidget* parent = nullptr);

    // The byte budget; 0 or less means no limit (the encoding check still applies).
    int MaxLengthBytes() const { return m_maxLengthBytes; }
    void SetMaxLengthBytes(int bytes) { m_maxLengthBytes = bytes; }

    Vt::Controls::TextEncoding TextEncoding() const { return m_encoding; }
    void SetTextEncoding(Vt::Controls::TextEncoding encoding) { m_encoding = encoding; }

    // The bytes `text` takes in `encoding`; none when it holds a character the encoding
    // cannot represent (non-ASCII for Ascii, an unpaired surrogate for any).
    static std::optional<qsizetype> EncodedLength(QStringView text, Vt::Controls::TextEncoding encoding);

    // Whether `text` fits the box's budget and encoding.
    bool Accepts(QStringView text) const;

signals:
    // The text, when the focus left the box with a text other than the one it had on
    // getting the focus.
    void OnTextEntered(const QString& text);
    // After the focus left the box (and after OnTextEntered).
    void LostFocus();

protected:
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void MoveFocusOn();

    int m_maxLengthBytes = 0;
    Vt::Controls::TextEncoding m_encoding = Vt::Controls::TextEncoding::Unicode;
    std::optional<QString> m_oldText;
};

} // namespace Vt::Controls
