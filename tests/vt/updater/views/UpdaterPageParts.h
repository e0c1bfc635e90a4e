#pragma once
// What the maintenance page tests share: a device factory that keeps the updater devices it made,
// and the parts of a shown maintenance page the tests look at.
#include "support/FakeUpdaterDevice.h"
#include "vt/updater/models/IDeviceFactory.h"
#include "vt/updater/views/Device.h"
#include "vt/updater/views/DeviceSelector.h"
#include "vt/updater/views/MainPage.h"
#include "vt/updater/views/SelectedDevices.h"

#include <QWidget>

#include <cstdint>
#include <memory>
#include <vector>

namespace UpdaterViewTests
{

class RecordingDevices final : public Vt::Updater::Models::IDeviceFactory
{
public:
    explicit RecordingDevices(std::uint32_t productId) : m_productId(productId) {}
    std::shared_ptr<Vt::Updater::Models::IDevice>
    CreateDevice(std::shared_ptr<const Vt::Device::Models::IDeviceIdentity> identity) override
    {
        auto device =
            std::make_shared<TestSupport::FakeUpdaterDevice>(identity->FriendlyName(), m_productId, identity);
        made.push_back(device);
        return device;
    }
    std::vector<std::shared_ptr<TestSupport::FakeUpdaterDevice>> made;

private:
    const std::uint32_t m_productId;
};

inline Vt::Updater::Views::MainPage* MainPageOf(QWidget* page)
{
    return dynamic_cast<Vt::Updater::Views::MainPage*>(page);
}

inline Vt::Updater::Views::DeviceSelector* SelectorOf(Vt::Updater::Views::MainPage* page)
{
    return dynamic_cast<Vt::Updater::Views::DeviceSelector*>(page->Content());
}

// The device panels of the page's selected devices; none while it shows the selector.
inline std::vector<Vt::Updater::Views::Device*> PanelsOf(Vt::Updater::Views::MainPage* page)
{
    auto* selected = dynamic_cast<Vt::Updater::Views::SelectedDevices*>(page->Content());
    if (!selected)
        return {};
    const auto found = selected->findChildren<Vt::Updater::Views::Device*>();
    return {found.begin(), found.end()};
}

} // namespace UpdaterViewTests
