#pragma once
// What the application knows of one product: the fixed limits of the table and the current
// firmware of each kind as the product directory names it.
#include "vt/products/FirmwareType.h"
#include "vt/products/HipType.h"

#include <cstdint>
#include <string>

namespace Vt::Products
{

class IProductInfo
{
public:
    virtual ~IProductInfo() = default;

    virtual std::uint32_t ProductId() const = 0;
    virtual const std::string& ProductName() const = 0;
    virtual Vt::Products::HipType HipType() const = 0;
    // The oldest firmware the application can control, as a short version (a << 12 | b << 8 | c).
    virtual std::uint32_t MinFirmwareVersion() const = 0;
    virtual std::uint32_t MaxProtocolVersion() const = 0;
    virtual std::uint32_t PresetVersion() const = 0;
    virtual std::uint32_t FlashBase() const = 0;
    virtual std::uint32_t MaxProgramSize() const = 0;

    // Short version and download path of the current firmware of each kind; 0 and empty until
    // the product directory names them.
    virtual std::uint32_t DntVersion() const = 0;
    virtual const std::string& DntPath() const = 0;
    virtual std::uint32_t DfuVersion() const = 0;
    virtual const std::string& DfuPath() const = 0;
    virtual std::uint32_t Dfu2Version() const = 0;
    virtual const std::string& Dfu2Path() const = 0;
};

} // namespace Vt::Products
