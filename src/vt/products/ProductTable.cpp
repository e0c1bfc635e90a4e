/*
 * Turns a compile-time list of rows into shared ProductInfo objects, one for each row. Identity
 * and version numbers come from the row, while the flash window is the same for the whole table.
 * Each call allocates new objects, so what one caller changes in its set does not show in
 * another's.
 */
#include "vt/products/ProductTable.h"

#include "vt/products/ProductIds.h"

namespace Vt::Products
{

std::vector<std::shared_ptr<ProductInfo>> ProductTable::CreateRows()
{
    struct Row
    {
        std::uint32_t id;
        const char* name;
        HipType hipType;
        std::uint32_t minFirmwareVersion;
        std::uint32_t maxProtocolVersion;
        std::uint32_t presetVersion;
    };
    // The order here is the order of the returned vector, so moving a row also moves the product
    // for whoever walks the result.
    static constexpr Row cRows[] = {
        {ProductIds::Solvane, "Solvane", HipType::Bhip, 0x290B, 5, 3},
        {ProductIds::TarnD, "TARND", HipType::Bhip, 0x2000, 2, 1},
        {ProductIds::TarnE, "TARNE", HipType::Bhip, 0x1000, 1, 1},
        {ProductIds::TarnC, "TARNC", HipType::Bhip, 0x2000, 2, 1},
        {ProductIds::TarnB, "TARNB", HipType::Bhip, 0x1000, 2, 1},
        {ProductIds::TarnA, "TARNA", HipType::Bhip, 0x1000, 2, 1},
        {ProductIds::Ostrel, "Ostrel", HipType::Bhip, 0x1000, 1, 1},
        {ProductIds::Orvik, "Orvik", HipType::Bhip, 0x1000, 1, 1},
        {ProductIds::Corla, "Corla", HipType::Uhip, 0x1000, 1, 1},
        {ProductIds::CorlaB, "CorlaB", HipType::Uhip, 0x1000, 1, 1},
        {ProductIds::Brennic, "Brennic", HipType::Bhip, 0x100A, 1, 1},
        {ProductIds::Vennic, "Vennic", HipType::Bhip, 0x1000, 1, 1},
        {ProductIds::Fennow, "Fennow", HipType::Uhip, 0x1000, 1, 1},
        {ProductIds::Halvek16, "HALVEK", HipType::Bhip, 0x1201, 2, 2},
        {ProductIds::HalvekMx, "HALVEK MX", HipType::Bhip, 0x1000, 1, 1},
    };
    std::vector<std::shared_ptr<ProductInfo>> rows;
    rows.reserve(std::size(cRows));
    for (const Row& row : cRows)
    {
        // Every product gets the window from 0x08000000 up to, but not including, 0x08100000 (base
        // plus 1 MiB).
        rows.push_back(std::make_shared<ProductInfo>(row.id, row.name, row.hipType, row.minFirmwareVersion,
                                                     row.maxProtocolVersion, row.presetVersion, cFlashBase,
                                                     cMaxProgramSize));
    }
    return rows;
}

} // namespace Vt::Products
