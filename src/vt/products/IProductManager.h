#pragma once
// The catalogue of the products the application knows: the fixed table, completed at run time
// from the product directory on the firmware web site, and the firmware downloads.
#include "vt/lib/Event.h"
#include "vt/lib/Task.h"
#include "vt/products/FirmwareType.h"
#include "vt/products/IProductInfo.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace Vt::Products
{

class IProductManager
{
public:
    using Firmware = std::optional<std::vector<std::uint8_t>>;

    virtual ~IProductManager() = default;

    // Raised once, on the UI thread, after the first successful read of the directory.
    virtual const Vt::Lib::Event<>& OnInfosUpdated() const = 0;
    virtual bool HasInfos() const = 0;
    // Every row, in table order.
    virtual std::vector<std::shared_ptr<const IProductInfo>> ProductInfos() const = 0;
    // Starts reading the directory in the background, retrying until it succeeds; returns at once.
    // While it waits to retry, it reads at once.
    virtual void FetchProductInfos() = 0;
    // Reads the directory again; false at once when it was never read. Raises no OnInfosUpdated.
    virtual Vt::Lib::Task<bool> RefreshProductInfos() = 0;
    // Why the directory could not be read the last time, with its address ("" when it was read
    // or has not been tried); raised on the UI thread when that changes.
    virtual const std::string& DirectoryProblem() const = 0;
    virtual const Vt::Lib::Event<>& OnDirectoryProblemChanged() const = 0;
    // The row of the product; null for an id the table does not have.
    virtual std::shared_ptr<const IProductInfo> GetInfo(std::uint32_t productId) const = 0;
    // The current firmware image of that kind; none when there is none or it cannot be fetched.
    virtual Vt::Lib::Task<Firmware> GetFirmware(std::uint32_t productId, FirmwareType type) = 0;
    // Once the directory has been read: cancels every pending request (a running download
    // completes with none). Before that: nothing.
    virtual void Cancel() = 0;
};

} // namespace Vt::Products
