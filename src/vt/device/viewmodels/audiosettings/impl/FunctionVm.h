/*
 * Holds the page's state in plain fields that the getters return unchanged. Setters and device
 * reports write to the same fields, which is how a setter can tell a real change from a value the
 * device already reported. The fields start with placeholders and are filled once the view is
 * loaded and reports arrive.
 */
#pragma once
// The audio settings page's view model over one device: follows the unit state and the clock
// lock while its view is loaded, and sends one command per change the user makes.
#include "vt/device/models/IDevice.h"
#include "vt/device/viewmodels/audiosettings/IFunctionEx.h"
#include "vt/device/viewmodels/impl/FunctionVm.h"
#include "vt/device/viewmodels/impl/UiGuard.h"

#include <memory>

namespace Vt::Device::ViewModels::AudioSettings::Impl
{

class FunctionVm : public ViewModels::Impl::FunctionVm, public virtual AudioSettings::IFunctionEx
{
public:
    // The device must not be null, as it is dereferenced at once. The navigator is taken by
    // reference and has to outlive the page.
    FunctionVm(std::shared_ptr<Models::IDevice> device, Vt::Common::ViewModels::INavigator& navigator,
               std::int32_t deviceSpecificViewId);
    ~FunctionVm() override = default;

    std::string Caption() const override { return "Audio Settings"; }
    void OnViewLoaded() override;
    void OnViewUnloaded() override;

    std::string ActualSampleRate() const override { return m_actualSampleRate; }
    const std::vector<Types::Srate>& SrateChoices() const override;
    Types::Srate SrateChoice() const override { return m_srate; }
    void SetSrateChoice(Types::Srate value) override;
    Types::ClockSource ActualClockSource() const override { return m_actualClockSource; }
    const std::vector<Types::ClockSource>& ClockSourceChoices() const override;
    Types::ClockSource ClockSourceChoice() const override { return m_clockSource; }
    void SetClockSourceChoice(Types::ClockSource value) override;
    bool IsClockLocked() const override { return m_isClockLocked; }
    Types::AdcFilter AdcFilter() const override { return m_adcFilter; }
    void SetAdcFilter(Types::AdcFilter value) override;
    const std::vector<Types::AdcFilter>& AdcFilterChoices() const override;
    Types::DacFilter DacFilter() const override { return m_dacFilter; }
    void SetDacFilter(Types::DacFilter value) override;
    const std::vector<Types::DacFilter>& DacFilterChoices() const override;
    std::int32_t DeviceSpecificViewId() const override { return m_deviceSpecificViewId; }
    void SendRestoreDefaults() override;

private:
    // On the UI thread. Reported values update the page and send nothing.
    void OnUnitStateChanged(const Models::UnitStateArgs& args);
    // Only the clock lock opcode matters here; a nonzero value means locked.
    void OnStatus(const Models::StatusArgs& args);

    // Shared ownership keeps the device alive for the two references below, which are obtained
    // from it. Keep it declared ahead of them, because members are initialised in declaration
    // order.
    std::shared_ptr<Models::IDevice> m_device;
    Models::IDeviceState& m_deviceState;
    Models::ICommandSender& m_commandSender;
    std::int32_t m_deviceSpecificViewId;
    Types::Srate m_srate = Types::Srate::SrAuto;
    std::string m_actualSampleRate = "Unknown";
    // The source asked for; the field below is the source in use, and the two are reported
    // separately and may differ.
    Types::ClockSource m_clockSource = Types::ClockSource::Dante;
    Types::ClockSource m_actualClockSource = Types::ClockSource::Dante;
    bool m_isClockLocked = false;
    Types::AdcFilter m_adcFilter = Types::AdcFilter::Normal;
    Types::DacFilter m_dacFilter = Types::DacFilter::Normal;
    Vt::Lib::Subscription m_unitSubscription;
    Vt::Lib::Subscription m_statusSubscription;
    // Supplies the token that accompanies unit state updates to the UI thread. Being declared
    // last, it is destroyed first, while the fields those updates write still exist.
    ViewModels::Impl::UiGuard m_ui;
};

} // namespace Vt::Device::ViewModels::AudioSettings::Impl
