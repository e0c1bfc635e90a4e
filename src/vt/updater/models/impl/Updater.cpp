/*
 * Runs one firmware update over a list of devices as a coroutine: refresh the directory, then for
 * each device arm it, take its image from the cache or download it, and start or fail it. Control
 * returns to the caller at each co_await, so the code after one checks first that the updater
 * still exists and then that its run is still current. The outcome is not pushed: GetState derives
 * it from the devices' own states when polled.
 */
#include "vt/updater/models/impl/Updater.h"

#include "vt/lib/Logger.h"
#include "vt/lib/NotNull.h"
#include "vt/updater/models/DfuSe.h"

#include <algorithm>
#include <string>

namespace Vt::Updater::Models::Impl
{

using Vt::Lib::Logger;

Updater::Updater(std::shared_ptr<Vt::Products::IProductManager> productManager)
    : m_productManager(std::move(productManager))
{
    Vt::Lib::NotNull(m_productManager, "productManager");
}

DeviceUpdateState Updater::GetState()
{
    // The first devices may already be done while later ones wait for their image.
    if (m_isUpdating && m_isStarting)
        return DeviceUpdateState::Busy;
    const auto is = [](DeviceUpdateState state)
    { return [state](const auto& device) { return device->State() == state; }; };
    if (std::any_of(m_devices.begin(), m_devices.end(), is(DeviceUpdateState::Busy)))
        return DeviceUpdateState::Busy;
    if (m_isUpdating)
    {
        // Reading the result ends the run: this call returns Success or Failed, and the next one
        // returns Idle if no device is Busy. A single device that is not in Success makes the
        // whole run Failed.
        m_isUpdating = false;
        return std::all_of(m_devices.begin(), m_devices.end(), is(DeviceUpdateState::Success))
                   ? DeviceUpdateState::Success
                   : DeviceUpdateState::Failed;
    }
    return DeviceUpdateState::Idle;
}

void Updater::StartUpdating(std::vector<std::shared_ptr<IDevice>> devices)
{
    if (m_isUpdating)
        return;
    m_isUpdating = true;
    m_isStarting = true;
    m_devices = devices;
    // The new number retires any older coroutine still suspended: if run 1 was cancelled during a
    // download and run 2 has started, IsCurrent(1) compares 2 with 1 and run 1 stops.
    Run(++m_run, std::move(devices), m_alive);
}

void Updater::Cancel()
{
    if (!m_isUpdating)
        return;
    // Cleared before the calls below, so a Run that resumes from here on finds itself no longer
    // current and leaves the devices alone.
    m_isUpdating = false;
    m_isStarting = false;
    m_productManager->Cancel();
    for (const auto& device : m_devices)
        device->FailUpdate("Update cancelled");
    Logger::Log("Update cancelled");
}

Vt::Lib::Task<> Updater::Run(std::uint64_t run, std::vector<std::shared_ptr<IDevice>> devices,
                             std::weak_ptr<int> alive)
{
    const bool refreshed = co_await m_productManager->RefreshProductInfos();
    if (alive.expired())
        co_return;
    if (!refreshed)
    {
        Logger::Log("Failed to update product directory from Vantrel website");
        // A refresh that fails for a superseded run must not cancel the run that replaced it.
        if (IsCurrent(run))
            Cancel();
        co_return;
    }
    for (const auto& device : devices)
    {
        if (!IsCurrent(run))
            co_return;
        device->ArmUpdate();
        const std::uint32_t productId = device->ProductId();
        FirmwareImage image;
        std::string problem;
        if (const auto cached = m_dfuFiles.find(productId); cached != m_dfuFiles.end())
        {
            image = cached->second;
        }
        else
        {
            Download download = co_await DownloadDfu(productId, alive);
            if (alive.expired())
                co_return;
            image = std::move(download.image);
            problem = std::move(download.problem);
            // Stored before the check for a current run, so an image that arrives after a cancel
            // still spares the next run its download.
            if (image)
                m_dfuFiles.emplace(productId, image);
        }
        // A run cancelled meanwhile has cancelled this device already.
        if (!IsCurrent(run))
            co_return;
        if (image)
            device->StartUpdating(image);
        else
            device->FailUpdate(std::move(problem));
    }
    if (IsCurrent(run))
        m_isStarting = false;
}

Vt::Lib::Task<Updater::Download> Updater::DownloadDfu(std::uint32_t productId, std::weak_ptr<int> alive)
{
    const auto product = std::to_string(productId);
    auto file = co_await m_productManager->GetFirmware(productId, Vt::Products::FirmwareType::Dfu);
    // Must precede GetInfo, which goes through a member of the updater.
    if (alive.expired())
        co_return Download{};
    const auto info = m_productManager->GetInfo(productId);
    if (!file || !info)
    {
        std::string line =
            "Failed to download firmware file for product " + product + " from Vantrel website";
        Logger::Log(line);
        co_return Download{nullptr, std::move(line)};
    }
    auto result = DfuSe::Load(*file, info->FlashBase(), info->MaxProgramSize());
    if (result.failed != DfuSe::Check::None)
    {
        std::string line = "Invalid file format for product " + product;
        Logger::Log(line);
        co_return Download{nullptr, std::move(line)};
    }
    co_return Download{std::make_shared<const std::vector<ImageElement>>(std::move(result.elements)), {}};
}

} // namespace Vt::Updater::Models::Impl
