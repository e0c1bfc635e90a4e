#pragma once
// One row of the product table. The fixed values never change; the firmware versions and
// paths are set only by the product directory parser (on the UI thread).
#include "vt/products/IProductInfo.h"

#include <utility>

namespace Vt::Products
{

class ProductInfo final : public IProductInfo
{
public:
    ProductInfo(std::uint32_t productId, std::string productName, Vt::Products::HipType hipType,
                std::uint32_t minFirmwareVersion, std::uint32_t maxProtocolVersion,
                std::uint32_t presetVersion, std::uint32_t flashBase, std::uint32_t maxProgramSize)
        : m_productId(productId), m_productName(std::move(productName)), m_hipType(hipType),
          m_minFirmwareVersion(minFirmwareVersion), m_maxProtocolVersion(maxProtocolVersion),
          m_presetVersion(presetVersion), m_flashBase(flashBase), m_maxProgramSize(maxProgramSize)
    {
    }

    std::uint32_t ProductId() const override { return m_productId; }
    const std::string& ProductName() const override { return m_productName; }
    Vt::Products::HipType HipType() const override { return m_hipType; }
    std::uint32_t MinFirmwareVersion() const override { return m_minFirmwareVersion; }
    std::uint32_t MaxProtocolVersion() const override { return m_maxProtocolVersion; }
    std::uint32_t PresetVersion() const override { return m_presetVersion; }
    std::uint32_t FlashBase() const override { return m_flashBase; }
    std::uint32_t MaxProgramSize() const override { return m_maxProgramSize; }

    std::uint32_t DntVersion() const override { return m_firmware[0].version; }
    const std::string& DntPath() const override { return m_firmware[0].path; }
    std::uint32_t DfuVersion() const override { return m_firmware[1].version; }
    const std::string& DfuPath() const override { return m_firmware[1].path; }
    std::uint32_t Dfu2Version() const override { return m_firmware[2].version; }
    const std::string& Dfu2Path() const override { return m_firmware[2].path; }

    static bool IsKnown(FirmwareType type)
    {
        const auto value = static_cast<std::int32_t>(type);
        return value >= 0 && value < cFirmwareKinds;
    }

    // The path of the firmware of that kind; empty when none is named or the kind is unknown.
    const std::string& FirmwarePath(FirmwareType type) const
    {
        static const std::string cNoPath;
        return IsKnown(type) ? m_firmware[Slot(type)].path : cNoPath;
    }
    // Ignores an unknown kind.
    void SetFirmware(FirmwareType type, std::uint32_t version, std::string path)
    {
        if (IsKnown(type))
            m_firmware[Slot(type)] = {version, std::move(path)};
    }
    // What a directory said, forgotten when the directory comes from elsewhere.
    void ClearFirmware()
    {
        for (Firmware& firmware : m_firmware)
            firmware = {};
    }

private:
    static constexpr std::int32_t cFirmwareKinds = 3;

    struct Firmware
    {
        std::uint32_t version = 0;
        std::string path;
    };

    static std::size_t Slot(FirmwareType type) { return static_cast<std::size_t>(type); }

    std::uint32_t m_productId;
    std::string m_productName;
    Vt::Products::HipType m_hipType;
    std::uint32_t m_minFirmwareVersion;
    std::uint32_t m_maxProtocolVersion;
    std::uint32_t m_presetVersion;
    std::uint32_t m_flashBase;
    std::uint32_t m_maxProgramSize;
    Firmware m_firmware[cFirmwareKinds];
};

} // namespace Vt::Products
