#pragma once
// A product row for tests: product 174 "TARNA" with chosen transport and limits, and no
// firmware on disk. Header-only: include it from a test that links the product table.
#include "vt/products/IProductInfo.h"

#include <string>
#include <utility>

namespace TestSupport
{

class FakeProductInfo final : public Vt::Products::IProductInfo
{
public:
    explicit FakeProductInfo(Vt::Products::HipType hipType = Vt::Products::HipType::Bhip,
                             std::uint32_t minFirmware = 0x1000, std::uint32_t maxProtocol = 2)
        : m_hipType(hipType), m_minFirmware(minFirmware), m_maxProtocol(maxProtocol)
    {
    }
    explicit FakeProductInfo(std::string productName) : FakeProductInfo() { m_name = std::move(productName); }
    // Another product than the usual one.
    FakeProductInfo(std::string productName, std::uint32_t productId)
        : FakeProductInfo(std::move(productName))
    {
        m_productId = productId;
    }

    // A product renamed by a newer directory.
    void SetProductName(std::string productName) { m_name = std::move(productName); }

    std::uint32_t ProductId() const override { return m_productId; }
    const std::string& ProductName() const override { return m_name; }
    Vt::Products::HipType HipType() const override { return m_hipType; }
    std::uint32_t MinFirmwareVersion() const override { return m_minFirmware; }
    std::uint32_t MaxProtocolVersion() const override { return m_maxProtocol; }
    std::uint32_t PresetVersion() const override { return 1; }
    std::uint32_t FlashBase() const override { return 0x08000000; }
    std::uint32_t MaxProgramSize() const override { return 0x100000; }
    std::uint32_t DntVersion() const override { return 0; }
    const std::string& DntPath() const override { return m_empty; }
    std::uint32_t DfuVersion() const override { return 0; }
    const std::string& DfuPath() const override { return m_empty; }
    std::uint32_t Dfu2Version() const override { return 0; }
    const std::string& Dfu2Path() const override { return m_empty; }

private:
    Vt::Products::HipType m_hipType;
    std::uint32_t m_minFirmware;
    std::uint32_t m_maxProtocol;
    std::string m_name = "TARNA";
    std::uint32_t m_productId = 174;
    std::string m_empty;
};

} // namespace TestSupport
