/*
 * Fills the firmware slots of the given product rows from the text of a product directory. Parse
 * cuts the text into lines and hands each one with content to ParseLine, which splits it into
 * fields, converts them and stores the result in the matching row. Rows change as soon as their
 * line is read, with no staging and no rollback. Malformed fields reach Parse either as false or
 * as an exception from the number parsers, and both end as false.
 */
#include "vt/products/ProductDirectory.h"

#include "vt/lib/Conversions.h"
#include "vt/lib/NumberFormat.h"

#include <algorithm>
#include <array>
#include <exception>
#include <optional>

namespace Vt::Products
{

namespace
{

bool IsWhite(char c)
{
    return c == ' ' || (c >= '\t' && c <= '\r');
}

std::string_view Trim(std::string_view text)
{
    while (!text.empty() && IsWhite(text.front()))
        text.remove_prefix(1);
    while (!text.empty() && IsWhite(text.back()))
        text.remove_suffix(1);
    return text;
}

// Hexadecimal digits only (no prefix, no sign), white space around them allowed.
std::optional<std::uint32_t> ParseHexId(std::string_view text)
{
    text = Trim(text);
    // Eight digits fill 32 bits, so the shift below cannot drop one. "1C" gives 1, then 1 << 4 |
    // 12 = 28.
    if (text.empty() || text.size() > 8)
        return std::nullopt;
    std::uint32_t value = 0;
    for (const char c : text)
    {
        std::uint32_t digit = 0;
        if (c >= '0' && c <= '9')
            digit = static_cast<std::uint32_t>(c - '0');
        else if (c >= 'a' && c <= 'f')
            digit = static_cast<std::uint32_t>(c - 'a' + 10);
        else if (c >= 'A' && c <= 'F')
            digit = static_cast<std::uint32_t>(c - 'A' + 10);
        else
            return std::nullopt;
        value = value << 4 | digit;
    }
    return value;
}

// id, kind, version and the rest of the line; none with fewer than three colons.
std::optional<std::array<std::string_view, 4>> SplitFields(std::string_view line)
{
    std::array<std::string_view, 4> fields;
    // Splits at the first three colons only, so a path that itself contains colons stays whole in
    // the last field.
    for (std::size_t i = 0; i < 3; ++i)
    {
        const std::size_t colon = line.find(':');
        if (colon == std::string_view::npos)
            return std::nullopt;
        fields[i] = line.substr(0, colon);
        line.remove_prefix(colon + 1);
    }
    fields[3] = line;
    return fields;
}

// false for a malformed line.
bool ParseLine(std::string_view line, const std::vector<std::shared_ptr<ProductInfo>>& rows)
{
    const auto fields = SplitFields(line);
    if (!fields)
        return false;
    const auto id = ParseHexId((*fields)[0]);
    if (!id)
        return false;
    const std::int32_t kind = Vt::Lib::NumberFormat::ParseInt32((*fields)[1]);
    const std::uint32_t version = Vt::Lib::Conversions::ToShortVersion((*fields)[2]);
    std::string_view path = (*fields)[3];
    if (const std::size_t comment = path.find(';', 1); comment != std::string_view::npos)
        path = path.substr(0, comment);
    path = Trim(path);

    const auto row =
        std::find_if(rows.begin(), rows.end(), [&](const auto& r) { return r->ProductId() == *id; });
    // The number may match no enumerator; IsKnown must check it before it serves as an index.
    const auto type = static_cast<FirmwareType>(kind);
    // An unknown product or kind still counts as a good line, but its number fields have been
    // parsed by now and can fail the whole text.
    if (row == rows.end() || !ProductInfo::IsKnown(type))
        return true;
    (*row)->SetFirmware(type, version, std::string(path));
    return true;
}

} // namespace

bool ProductDirectory::Parse(std::string_view text, const std::vector<std::shared_ptr<ProductInfo>>& rows)
{
    // A byte order mark is not part of the first line.
    if (text.starts_with("\xEF\xBB\xBF"))
        text.remove_prefix(3);
    while (!text.empty())
    {
        const std::size_t end = text.find_first_of("\r\n");
        const std::string_view line = Trim(text.substr(0, end));
        // Without the npos case, end + 1 would wrap to 0 and the last line would be read forever.
        // A CR LF pair leaves an empty line between the two, which is skipped below.
        text = end == std::string_view::npos ? std::string_view{} : text.substr(end + 1);
        if (line.empty() || line.front() == ';')
            continue;
        try
        {
            if (!ParseLine(line, rows))
                return false;
        }
        catch (const std::exception&)
        {
            return false;
        }
    }
    return true;
}

} // namespace Vt::Products
