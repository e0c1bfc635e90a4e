/*
 * Gives the panel's fold state a view model that caches nothing: reads and writes both go to the
 * shared settings record.
 */
#pragma once
// The display options over the device's settings record.
#include "devices/halvekfamily/models/IDeviceSettings.h"
#include "devices/halvekfamily/viewmodels/IDisplayOptionsVm.h"

#include <memory>

namespace Devices::HalvekFamily::ViewModels::Impl
{

class DisplayOptionsVm final : public IDisplayOptionsVm
{
public:
    explicit DisplayOptionsVm(std::shared_ptr<Models::IDeviceSettings> settings);

    bool IsMicPanelOpen() const override { return m_settings->IsMicPanelOpen(); }
    Vt::Lib::Task<bool> SetMicPanelOpen(bool open) override;

private:
    // Never null once the constructor has returned, so the methods use it without a test.
    std::shared_ptr<Models::IDeviceSettings> m_settings;
};

} // namespace Devices::HalvekFamily::ViewModels::Impl
