#pragma once
// The Orvik's display options over its settings record: the family's, and the mixer meters as
// one more flag (MixerMeters), announced and saved as the others are. UI thread only.
#include "devices/orvik/models/impl/DeviceSettings.h"
#include "devices/orvik/viewmodels/IDisplayOptionsVm.h"
#include "devices/solvanecommon/viewmodels/impl/DisplayOptionsVm.h"

#include <memory>

namespace Devices::Orvik::ViewModels::Impl
{

class DisplayOptionsVm final : public SolvaneCommon::ViewModels::Impl::DisplayOptionsVm,
                               public virtual ViewModels::IDisplayOptionsVm
{
public:
    // The settings are restored already; the flags start from them.
    explicit DisplayOptionsVm(std::shared_ptr<Models::Impl::DeviceSettings> settings);

    bool DisplayMixerMeters() const override { return m_settings->DisplayMixerMeters(); }
    Vt::Lib::Task<> SetDisplayMixerMeters(bool value) override;

private:
    std::shared_ptr<Models::Impl::DeviceSettings> m_settings;
};

} // namespace Devices::Orvik::ViewModels::Impl
