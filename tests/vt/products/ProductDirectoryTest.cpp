/*
 * Tests the built-in product table and the reading of a directory text into it. Every test starts
 * from new rows made by ProductTable, and ProductDirectory::Parse writes into those rows in place,
 * so results are read back from the same objects. A directory line has the form
 * id:kind:version:path with the id in hex, and kinds 0, 1 and 2 fill the Dnt, Dfu and Dfu2 fields.
 * A malformed line makes Parse return false, but what earlier lines wrote stays.
 */
#include "vt/products/ProductDirectory.h"
#include "vt/products/ProductIds.h"
#include "vt/products/ProductTable.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace
{

using namespace Vt::Products;

class ProductDirectoryTest : public ::testing::Test
{
protected:
    // Finds a row by its id, not its position. The id must be one the table holds, because the
    // search result is dereferenced unchecked: once for the iterator, once for the shared pointer.
    const ProductInfo& Row(std::uint32_t id) const
    {
        return **std::find_if(m_rows.begin(), m_rows.end(),
                              [&](const auto& r) { return r->ProductId() == id; });
    }

    std::vector<std::shared_ptr<ProductInfo>> m_rows = ProductTable::CreateRows();
};

TEST_F(ProductDirectoryTest, TableHoldsEveryProductInOrder)
{
    // Decimal ids in table order. The size is asserted first so that the loop cannot run past this
    // list. Other tests rely on the order too: index 2 is product 9 and index 4 is product 177.
    const std::uint32_t ids[] = {3, 6, 9, 28, 177, 174, 29, 45, 49, 175, 31, 30, 92, 111, 162};
    ASSERT_EQ(m_rows.size(), std::size(ids));
    for (std::size_t i = 0; i < m_rows.size(); ++i)
    {
        EXPECT_EQ(m_rows[i]->ProductId(), ids[i]) << "row " << i;
        EXPECT_EQ(m_rows[i]->FlashBase(), 0x08000000u);
        EXPECT_EQ(m_rows[i]->MaxProgramSize(), 0x100000u);
        EXPECT_EQ(m_rows[i]->DfuVersion(), 0u);
        EXPECT_TRUE(m_rows[i]->DfuPath().empty());
    }
    const ProductInfo& solvane = Row(ProductIds::Solvane);
    EXPECT_EQ(solvane.ProductName(), "Solvane");
    // Versions are packed as major, minor and patch in 4, 4 and 8 bits, so 0x290B is 2.9.11.
    EXPECT_EQ(solvane.MinFirmwareVersion(), 0x290Bu);
    EXPECT_EQ(solvane.MaxProtocolVersion(), 5u);
    EXPECT_EQ(solvane.PresetVersion(), 3u);
    EXPECT_EQ(Row(ProductIds::CorlaB).HipType(), HipType::Uhip);
    EXPECT_EQ(Row(ProductIds::Brennic).MinFirmwareVersion(), 0x100Au);
    EXPECT_EQ(Row(ProductIds::HalvekMx).ProductName(), "HALVEK MX");
    EXPECT_EQ(Row(ProductIds::Halvek16).PresetVersion(), 2u);
    // This id has a constant but no row, so a lookup for it must cope with finding nothing.
    EXPECT_TRUE(std::none_of(m_rows.begin(), m_rows.end(),
                             [](const auto& r) { return r->ProductId() == ProductIds::Halvek8; }));
}

TEST_F(ProductDirectoryTest, ReadsLinesAndSkipsCommentsAndUnknownEntries)
{
    // Mixes both kinds of line end, blank and space-only lines, padded fields and a last line
    // without a line end. An unknown id (ff) and an unknown kind (3) are skipped without failing
    // the parse, so a directory may list more than this table knows.
    const char* text = "; product directory\r\n"
                       "\n"
                       "    \t \n"
                       "b1:1:1.2.3:firmware/unit-b.dfu ; test build\r\n"
                       " 3 : 0 : 2.9.12 :  solvane/app.dnt  \n"
                       "ff:0:1.0.0:unknown.dnt\n"
                       "3:3:1.0.0:kind-three.bin\n"
                       "3:2:1.0.1:http://host.example/a:b.bin\n"
                       "6:1:2.0.0:;first.dfu\n"
                       "6:1:2.0.1:tarnd.dfu";
    ASSERT_TRUE(ProductDirectory::Parse(text, m_rows));
    // b1 is hex for 177, and 1.2.3 packs to 1 << 12 | 2 << 8 | 3 = 0x1203.
    EXPECT_EQ(Row(177).DfuVersion(), 0x1203u);
    EXPECT_EQ(Row(177).DfuPath(), "firmware/unit-b.dfu");
    EXPECT_EQ(Row(3).DntVersion(), 0x290Cu);
    EXPECT_EQ(Row(3).DntPath(), "solvane/app.dnt");
    // Product 3 was given kinds 0 and 2 only, so its Dfu fields keep their starting values.
    EXPECT_EQ(Row(3).DfuVersion(), 0u);
    EXPECT_EQ(Row(3).Dfu2Path(), "http://host.example/a:b.bin") << "the path keeps its colons";
    EXPECT_EQ(Row(6).DfuVersion(), 0x2001u) << "a later line replaces an earlier one";
    EXPECT_EQ(Row(6).DfuPath(), "tarnd.dfu");
}

TEST_F(ProductDirectoryTest, EmptyTextIsARead)
{
    // An empty directory is a successful read that changes nothing. The manager relies on this,
    // since only a failed read is retried.
    EXPECT_TRUE(ProductDirectory::Parse("", m_rows));
    EXPECT_TRUE(ProductDirectory::Parse("; nothing yet\n\n", m_rows));
}

TEST_F(ProductDirectoryTest, AMalformedLineEndsTheParseAndKeepsEarlierLines)
{
    // A major of 16 does not fit in 4 bits, nor a patch of 256 in 8, and 100000000 in hex needs 33
    // bits where an id has 32. The others lack a version part or a field, have an 0x prefix, or
    // hold something that is not a number.
    for (const char* bad :
         {"3:0:16.0.0:a.dnt", "3:0:1.0:a.dnt", "3:0:1.0.256:a.dnt", "3:0:a.dnt", "0x3:0:1.0.0:a",
          "zz:0:1.0.0:a", "3:x:1.0.0:a", "100000000:0:1.0.0:a", ":0:1.0.0:a"})
    {
        auto rows = ProductTable::CreateRows();
        // The bad line stands between two good ones: the first (b1, index 4) must be kept and the
        // last (9, index 2) must not be reached.
        const std::string text = std::string("b1:1:1.2.3:kept.dfu\n") + bad + "\n9:0:1.0.0:after.dnt\n";
        EXPECT_FALSE(ProductDirectory::Parse(text, rows)) << bad;
        EXPECT_EQ(rows[4]->DfuPath(), "kept.dfu") << bad;
        EXPECT_TRUE(rows[2]->DntPath().empty()) << bad << ": nothing after the bad line is read";
    }
}

TEST_F(ProductDirectoryTest, AReadNeverClearsARow)
{
    // The second text names only product 3, and product 177 keeps what the first one gave it. To
    // forget an earlier directory, a caller has to start from new rows.
    ASSERT_TRUE(ProductDirectory::Parse("b1:1:1.2.3:unit-b.dfu\n", m_rows));
    ASSERT_TRUE(ProductDirectory::Parse("3:0:1.0.0:other.dnt\n", m_rows));
    EXPECT_EQ(Row(177).DfuPath(), "unit-b.dfu");
    EXPECT_EQ(Row(177).DfuVersion(), 0x1203u);
}

} // namespace
