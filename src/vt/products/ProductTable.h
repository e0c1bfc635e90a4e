#pragma once
// The fixed table of the products the application knows, in table order.
#include "vt/products/ProductInfo.h"

#include <memory>
#include <vector>

namespace Vt::Products
{

class ProductTable
{
public:
    ProductTable() = delete;

    static constexpr std::uint32_t cFlashBase = 0x08000000;
    static constexpr std::uint32_t cMaxProgramSize = 0x100000; // 1 MiB

    // Fresh rows, firmware versions and paths still empty.
    static std::vector<std::shared_ptr<ProductInfo>> CreateRows();
};

} // namespace Vt::Products
