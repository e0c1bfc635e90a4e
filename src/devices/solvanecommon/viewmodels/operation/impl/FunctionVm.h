#pragma once
// The operation page of a mixer: the framework's page with its voices, the on-air lamp and the
// main meter's thresholds. Between loaded and unloaded every control cluster follows its pot
// and button and the page follows the labels, which are all announced again at each load. The
// model derives its page and gives the meters. UI thread only.
#include "devices/solvanecommon/DeviceParams.h"
#include "devices/solvanecommon/models/IDeviceState.h"
#include "devices/solvanecommon/viewmodels/operation/IFunctionVm.h"
#include "devices/solvanecommon/viewmodels/operation/impl/VoiceVm.h"
#include "vt/device/viewmodels/impl/FunctionVm.h"

#include <array>
#include <memory>
#include <vector>

namespace Devices::SolvaneCommon::ViewModels::Operation::Impl
{

class FunctionVm : public Vt::Device::ViewModels::Impl::FunctionVm, public virtual IFunctionVm
{
public:
    // The main meter's thresholds in dB, highest first.
    static constexpr std::array<std::int32_t, 15> cMainMeterDbs{-1,  -6,  -8,  -10, -12, -14, -16, -18,
                                                                -20, -22, -26, -30, -38, -46, -54};

    ~FunctionVm() override;

    bool OnAir() const override { return m_onAir; }
    std::span<const std::uint32_t> MainMeterThresholds() const override { return m_mainMeterThresholds; }

    void OnViewLoaded() override;
    void OnViewUnloaded() override;

    std::span<const std::unique_ptr<VoiceVm>> Voices() const { return m_voices; }
    // A label the device reported; a voice or cluster beyond the page's is ignored.
    void OnLabelReport(const Models::LabelReportArgs& e);

protected:
    // The device's parts outlive the page.
    FunctionVm(std::vector<std::unique_ptr<VoiceVm>> voices, const SolvaneCommon::DeviceParams& deviceParams,
               Models::IDeviceState& deviceState, Vt::Common::ViewModels::INavigator& navigator);

    // Raises "IsAlive" on every voice, changed or not.
    void OnAliveChanged(bool isAlive) override;
    void StoreOnAir(bool onAir) { SetAndNotify(m_onAir, onAir, cOnAirProperty); }

private:
    std::vector<std::unique_ptr<VoiceVm>> m_voices;
    Models::IDeviceState& m_deviceState;
    std::array<std::uint32_t, 15> m_mainMeterThresholds{};
    bool m_onAir = false;
    Vt::Lib::Subscription m_labelSubscription;
};

} // namespace Devices::SolvaneCommon::ViewModels::Operation::Impl
