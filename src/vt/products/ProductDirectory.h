#pragma once
// The product directory file: one line per product and firmware kind,
//   <id in hex>:<kind 0-2>:<version a.b.c>:<download path> ; optional comment
// with blank lines and lines that begin with ";" skipped.
#include "vt/products/ProductInfo.h"

#include <memory>
#include <string_view>
#include <vector>

namespace Vt::Products
{

class ProductDirectory
{
public:
    ProductDirectory() = delete;

    // Stores the version and path of each line in its row; lines of products not in rows and of
    // unknown kinds are ignored, a later line replaces an earlier one, and nothing is ever
    // cleared. A malformed line stops the parse and gives false; the lines before it stay.
    static bool Parse(std::string_view text, const std::vector<std::shared_ptr<ProductInfo>>& rows);
};

} // namespace Vt::Products
