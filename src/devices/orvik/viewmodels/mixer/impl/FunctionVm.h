#pragma once
// The Orvik's "Audio Mixer" page view model: it makes the page's own controller sets (48 strips
// each, and the selected monitor's outputs), the bus strips, the master strip, the input list,
// the monitor section and the unit map; points the controller sets and the monitor section at
// the selected bus; shows a selected input in both lists; and hands the display options,
// mixer meters included, to every strip. Made anew each time the page opens; it follows the
// device only between OnViewLoaded and OnViewUnloaded. UI thread.
#include "devices/orvik/models/impl/Device.h"
#include "devices/orvik/models/impl/GainControllers.h"
#include "devices/orvik/models/impl/MuteControllers.h"
#include "devices/orvik/viewmodels/mixer/IFunctionVm.h"
#include "devices/orvik/viewmodels/mixer/impl/InputsVm.h"
#include "devices/orvik/viewmodels/mixer/impl/MasterStripVm.h"
#include "devices/orvik/viewmodels/mixer/impl/MonitorVm.h"
#include "devices/orvik/viewmodels/mixer/impl/UnitMapVm.h"
#include "devices/solvanecommon/viewmodels/IDisplayOptions.h"
#include "devices/solvanecommon/viewmodels/mixer/impl/FunctionVm.h"

#include <memory>

namespace Devices::Orvik::ViewModels::Mixer::Impl
{

namespace Detail
{

// Made before the strips, which register with them, and gone after them.
struct MixerControllers
{
    explicit MixerControllers(Models::Impl::DeviceState& state);

    Models::Impl::GainControllers gainControllers;
    Models::Impl::MuteControllers muteControllers;
};

} // namespace Detail

class FunctionVm final : private Detail::MixerControllers,
                         public SolvaneCommon::ViewModels::Mixer::Impl::FunctionVm,
                         public virtual Mixer::IFunctionVm
{
public:
    // All three outlive the page.
    FunctionVm(Models::Impl::Device& device, SolvaneCommon::ViewModels::IDisplayOptions& displayOptions,
               Vt::Common::ViewModels::INavigator& navigator);
    ~FunctionVm() override;

    Impl::MasterStripVm& MasterStripVm() override { return m_masterStripVm; }
    Impl::InputsVm& InputsVm() override { return *m_inputsVm; }
    Impl::MonitorVm& MonitorVm() override { return *m_monitorVm; }
    Impl::UnitMapVm& OrvikUnitMapVm() { return m_unitMapVm; }
    bool ShowMeters() const override;
    void SetShowMeters(bool show) override;
    std::span<const std::uint8_t> CaptureMeters() override;
    void SendRestoreDefaultGains() override;
    void SendRestoreDefaultMutes() override;
    void SendRestoreDefaultPots() override;
    void SendRestoreDefaultButtons() override;

    void OnViewLoaded() override;
    void OnViewUnloaded() override;

protected:
    void OnUpdateDisplayOptions(std::int32_t options, std::int32_t bitDifference) override;
    void OnBusSelected(const SolvaneCommon::ViewModels::Mixer::IBusItemVm& bus) override;
    void OnStripHighlit(SolvaneCommon::ViewModels::Mixer::IBasicStrip* strip) override;

private:
    void OnInputSelection(const SolvaneCommon::ViewModels::Mixer::IInputItemVm& input);

    Models::Impl::DeviceState& m_deviceState;
    Models::ICommandSender& m_commandSender;
    Impl::MasterStripVm& m_masterStripVm;
    Impl::UnitMapVm& m_unitMapVm;
    std::unique_ptr<Impl::InputsVm> m_inputsVm;
    std::unique_ptr<Impl::MonitorVm> m_monitorVm;
    // Declared last: they go first.
    Vt::Lib::Subscription m_inputEvents;
    Vt::Lib::Subscription m_monitorEvents;
    Vt::Lib::Subscription m_inputSelection;
};

} // namespace Devices::Orvik::ViewModels::Mixer::Impl
