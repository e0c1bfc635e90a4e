#pragma once
// The one text order of every sorted list: case-insensitive first (Unicode simple case
// folding), then by code point, so "alpha" < "Beta" < "beta2" and only equal texts compare
// equal. Texts are UTF-8; a byte that is not part of valid UTF-8 orders as its own value.
#include <cstdint>
#include <string_view>

namespace Vt::Lib
{

// Negative, zero or positive as a orders before, with or after b.
int CompareText(std::string_view a, std::string_view b);

// The simple case folding of one code point (itself when it has none).
char32_t FoldCase(char32_t codePoint);

} // namespace Vt::Lib
