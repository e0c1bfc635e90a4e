#pragma once
// Text from outside (a device's name, a file's key) made inert for a log line or a list row:
// bidirectional controls and other invisible format characters, control characters, line and
// paragraph separators become visible escapes ("<U+202E>"), and bytes that are no UTF-8 become
// "\xNN", so such text can neither reorder nor hide what is shown around it. Everything else
// stays as it is. This is not markup escaping ("&" in a menu text is its own concern).
#include <string>
#include <string_view>

namespace Vt::Lib
{

class TextEscape
{
public:
    TextEscape() = delete;

    static std::string Inert(std::string_view utf8);

    // Whether the code point is one Inert escapes (a control, a separator or a format character).
    static bool IsEscaped(char32_t codePoint);
};

} // namespace Vt::Lib
