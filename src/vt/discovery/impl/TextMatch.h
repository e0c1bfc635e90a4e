#pragma once
// The name test of the device list filters.
#include <string_view>

namespace Vt::Discovery::Impl
{

struct TextMatch
{
    TextMatch() = delete;

    // Whether part occurs in text when letter case is ignored (simple case folding of UTF-8
    // code points); an empty part occurs in every text.
    static bool ContainsIgnoringCase(std::string_view text, std::string_view part);
};

} // namespace Vt::Discovery::Impl
