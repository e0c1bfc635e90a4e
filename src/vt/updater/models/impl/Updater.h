#pragma once
// The updater of one maintenance page. Images are loaded through the product manager, checked
// (DfuSe) against the flash window of the product the directory names them for, and cached by
// product id for the page's life; a failed load caches nothing. The devices of a run update
// side by side; only the loading of images is one after the other.
#include "vt/lib/Task.h"
#include "vt/products/IProductManager.h"
#include "vt/updater/models/IUpdater.h"

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace Vt::Updater::Models::Impl
{

class Updater final : public Models::IUpdater
{
public:
    explicit Updater(std::shared_ptr<Vt::Products::IProductManager> productManager);
    Updater(const Updater&) = delete;
    Updater& operator=(const Updater&) = delete;

    DeviceUpdateState GetState() override;
    void StartUpdating(std::vector<std::shared_ptr<IDevice>> devices) override;
    void Cancel() override;

private:
    // The start of run number `run`: the directory refresh, then each device in turn.
    Vt::Lib::Task<> Run(std::uint64_t run, std::vector<std::shared_ptr<IDevice>> devices,
                        std::weak_ptr<int> alive);
    // The checked image of the product, or none and the line logged why.
    struct Download
    {
        FirmwareImage image;
        std::string problem;
    };
    Vt::Lib::Task<Download> DownloadDfu(std::uint32_t productId, std::weak_ptr<int> alive);
    bool IsCurrent(std::uint64_t run) const { return m_isUpdating && m_run == run; }

    std::shared_ptr<Vt::Products::IProductManager> m_productManager;
    std::map<std::uint32_t, FirmwareImage> m_dfuFiles;
    std::vector<std::shared_ptr<IDevice>> m_devices;
    bool m_isUpdating = false;
    // True until the current run has armed (and started or failed) its last device.
    bool m_isStarting = false;
    // Tells a run that was cancelled from a later one still waiting on its download.
    std::uint64_t m_run = 0;
    // A start that resumes after the updater is gone touches nothing.
    std::shared_ptr<int> m_alive = std::make_shared<int>(0);
};

} // namespace Vt::Updater::Models::Impl
