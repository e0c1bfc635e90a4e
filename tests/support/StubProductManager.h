#pragma once
// The product catalogue in memory: no product, or the application's fixed table, as the test
// chooses. The directory counts as read or not as the test says (never fetched), and no
// firmware is ever had.
#include "vt/products/IProductManager.h"
#include "vt/products/ProductTable.h"

#include <memory>
#include <string>
#include <vector>

namespace TestSupport
{

class StubProductManager final : public Vt::Products::IProductManager
{
public:
    enum class Catalogue
    {
        Empty,
        ProductTable,
    };

    explicit StubProductManager(Catalogue catalogue = Catalogue::Empty, bool hasInfos = false)
        : m_hasInfos(hasInfos)
    {
        if (catalogue == Catalogue::ProductTable)
        {
            for (auto& row : Vt::Products::ProductTable::CreateRows())
                m_rows.push_back(std::move(row));
        }
    }

    const Vt::Lib::Event<>& OnInfosUpdated() const override { return m_updated; }
    bool HasInfos() const override { return m_hasInfos; }
    std::vector<std::shared_ptr<const Vt::Products::IProductInfo>> ProductInfos() const override
    {
        return m_rows;
    }
    void FetchProductInfos() override { ++fetches; }
    Vt::Lib::Task<bool> RefreshProductInfos() override { return Vt::Lib::Task<bool>::FromResult(m_hasInfos); }
    std::shared_ptr<const Vt::Products::IProductInfo> GetInfo(std::uint32_t productId) const override
    {
        for (const auto& row : m_rows)
        {
            if (row->ProductId() == productId)
                return row;
        }
        return nullptr;
    }
    Vt::Lib::Task<Firmware> GetFirmware(std::uint32_t, Vt::Products::FirmwareType) override
    {
        return Vt::Lib::Task<Firmware>::FromResult(Firmware{});
    }
    void Cancel() override {}
    const std::string& DirectoryProblem() const override { return m_problem; }
    const Vt::Lib::Event<>& OnDirectoryProblemChanged() const override { return m_problemChanged; }

    // As when a read of the directory failed (or, with "", succeeded).
    void SetDirectoryProblem(std::string problem)
    {
        m_problem = std::move(problem);
        m_problemChanged.Raise();
    }
    int fetches = 0;

    void SetHasInfos(bool hasInfos) { m_hasInfos = hasInfos; }
    // As when the directory has just been read.
    void RaiseInfosUpdated() { m_updated.Raise(); }

private:
    bool m_hasInfos;
    Vt::Lib::Event<> m_updated;
    std::string m_problem;
    Vt::Lib::Event<> m_problemChanged;
    std::vector<std::shared_ptr<const Vt::Products::IProductInfo>> m_rows;
};

} // namespace TestSupport
