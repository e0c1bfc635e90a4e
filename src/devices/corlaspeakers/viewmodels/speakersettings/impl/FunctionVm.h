/*
 * Presents the speaker-wide settings as properties without storing them: getters read the speaker
 * state on each call, and setters hand the request to its senders. Switches go out as bool, while
 * list choices, the brightness and the priorities' channels pass through SendIndex to become a
 * byte. No setter raises a change itself; views hear of one when the state reports a code to
 * OnReport. The device is shared, and the references to its state and status receiver depend on
 * it.
 */
#pragma once
// The speaker settings page over the speaker state and the status receiver, subscribed between
// OnViewLoaded and OnViewUnloaded; loading has the speaker's report fetched again. Caption
// "Speaker Settings". UI thread only.
#include "devices/corlaspeakers/models/IDevice.h"
#include "devices/corlaspeakers/viewmodels/SendIndex.h"
#include "devices/corlaspeakers/viewmodels/speakersettings/IFunctionVm.h"
#include "vt/device/viewmodels/impl/FunctionVm.h"

#include <memory>

namespace Devices::CorlaSpeakers::ViewModels::SpeakerSettings::Impl
{

// The settings interface is a virtual base, and itself derives virtually from the framework's
// IFunctionVm, so that bases reached in this way share one copy of that interface.
class FunctionVm : public Vt::Device::ViewModels::Impl::FunctionVm,
                   public virtual SpeakerSettings::IFunctionVm
{
public:
    static constexpr const char* cCaption = "Speaker Settings";
    static constexpr const char* cPasswordValue = "UDU";

    // The navigator outlives the page (the control view model holds it).
    FunctionVm(std::shared_ptr<Models::IDevice> device, Vt::Common::ViewModels::INavigator& navigator);
    ~FunctionVm() override;

    std::string Temperature() const override;
    Labels ChannelNames() const override { return DeviceDefs::ChannelNames; }
    // The properties count priorities from 1 and the state counts them from 0: PriorityIndex1 is
    // slot 0 and PriorityIndex3 is slot 2.
    std::int32_t PriorityIndex1() const override { return m_state.GetChannelForPriority(0); }
    void SetPriorityIndex1(std::int32_t channel) override { SetPriority(0, channel); }
    std::int32_t PriorityIndex2() const override { return m_state.GetChannelForPriority(1); }
    void SetPriorityIndex2(std::int32_t channel) override { SetPriority(1, channel); }
    std::int32_t PriorityIndex3() const override { return m_state.GetChannelForPriority(2); }
    void SetPriorityIndex3(std::int32_t channel) override { SetPriority(2, channel); }
    // Comes from the state and not from DeviceDefs like the page's other lists, because it depends
    // on the speaker's firmware. A MinSoloIndex has meaning only against the list the state gives
    // now.
    Labels MinSolos() const override { return m_state.MinSolos(); }
    std::int32_t MinSoloIndex() const override { return m_state.MinSolo(); }
    void SetMinSoloIndex(std::int32_t index) override
    {
        // The int32 of the property becomes the byte the state's sender takes; the other list
        // setters follow the same pattern.
        SendIndex(index, [this](std::uint8_t b) { m_state.SendMinSolo(b); });
    }
    Labels SoloDims() const override { return DeviceDefs::SoloDims; }
    std::int32_t SoloDimIndex() const override { return m_state.SoloDim(); }
    void SetSoloDimIndex(std::int32_t index) override
    {
        SendIndex(index, [this](std::uint8_t b) { m_state.SendSoloDim(b); });
    }
    // The two solo mute setters below do not test this flag. On a speaker without solo mute,
    // ignoring the request is left to the state.
    bool HasSoloMute() const override { return m_state.HasSoloMute(); }
    bool SoloMuteable() const override { return m_state.SoloMuteable(); }
    void SetSoloMuteable(bool on) override { m_state.SendSoloMuteable(on); }
    bool SoloMuted() const override { return m_state.SoloMuted(); }
    void SetSoloMuted(bool on) override { m_state.SendSoloMuted(on); }
    bool MenuEnable() const override { return m_state.MenuEnable(); }
    void SetMenuEnable(bool on) override { m_state.SendMenuEnable(on); }
    bool PasswordEnable() const override { return m_state.PasswordEnable(); }
    void SetPasswordEnable(bool on) override { m_state.SendPasswordEnable(on); }
    std::string PasswordValue() const override { return cPasswordValue; }
    // The text is dropped and nothing is sent. The lock itself is a separate switch, set through
    // SetPasswordEnable.
    void SetPasswordValue(const std::string&) override {}
    std::int32_t Brightness() const override { return m_state.Brightness(); }
    bool DarkModeEnable() const override { return m_state.DarkMode(); }
    void SetDarkModeEnable(bool on) override { m_state.SendDarkMode(on); }
    // The state calls this setting mix selection and the page calls it the front buttons; OnReport
    // ties the MixSelectionEnable code to this property. PotEnable and FrontPotEnable are paired
    // in the same way below.
    bool FrontButtonEnable() const override { return m_state.MixSelectionEnable(); }
    void SetFrontButtonEnable(bool on) override { m_state.SendMixSelectionEnable(on); }
    bool FrontPotEnable() const override { return m_state.PotEnable(); }
    void SetFrontPotEnable(bool on) override { m_state.SendPotEnable(on); }
    Labels MeterModes() const override { return DeviceDefs::MeterModes; }
    std::int32_t MeterModeIndex() const override { return m_state.MeterMode(); }
    void SetMeterModeIndex(std::int32_t index) override
    {
        SendIndex(index, [this](std::uint8_t b) { m_state.SendMeterMode(b); });
    }
    Labels Lineups() const override { return DeviceDefs::Lineups; }
    std::int32_t LineupIndex() const override { return m_state.Lineup(); }
    void SetLineupIndex(std::int32_t index) override
    {
        SendIndex(index, [this](std::uint8_t b) { m_state.SendLineup(b); });
    }
    Labels EqTypes() const override { return DeviceDefs::EqTypes; }
    std::int32_t EqTypeIndex() const override { return m_state.EqType(); }
    void SetEqTypeIndex(std::int32_t index) override
    {
        SendIndex(index, [this](std::uint8_t b) { m_state.SendEqType(b); });
    }
    bool LfCutEnable() const override { return m_state.LfCut(); }
    void SetLfCutEnable(bool on) override { m_state.SendLfCut(on); }
    bool PhaseInvertEnable() const override { return m_state.PhaseInvert(); }
    void SetPhaseInvertEnable(bool on) override { m_state.SendPhaseInvert(on); }
    Labels PowerSaves() const override { return DeviceDefs::PowerSaves; }
    std::int32_t PowerSaveIndex() const override { return m_state.PowerSave(); }
    void SetPowerSaveIndex(std::int32_t index) override
    {
        SendIndex(index, [this](std::uint8_t b) { m_state.SendPowerSave(b); });
    }
    // Entry 0, "None", is an ordinary choice, so taking the speaker out of a group is sent like
    // putting it into one.
    Labels SpeakerGroups() const override { return DeviceDefs::SpeakerGroups; }
    std::int32_t SpeakerGroupIndex() const override { return m_state.SpeakerGroup(); }
    void SetSpeakerGroupIndex(std::int32_t index) override
    {
        SendIndex(index, [this](std::uint8_t b) { m_state.SendSpeakerGroup(b); });
    }

    void OnBrightnessChanged(std::int32_t value) override
    {
        // A percentage and not a list position, but its range of 0 to 100 fits a byte, so it can
        // take the same path as an index.
        SendIndex(value, [this](std::uint8_t b) { m_state.SendBrightness(b); });
    }
    // Sends the request straight away, with no question asked here. The page shows restored values
    // as the state reports them.
    void FactoryReset() override { m_state.SendFactoryReset(); }

    void OnViewLoaded() override;
    void OnViewUnloaded() override;

private:
    // Shared by the three priority setters. SetPriorityIndex2(3) calls this with priority 1 and
    // channel 3, which asks the state to give slot 1 to channel 3.
    void SetPriority(std::uint8_t priority, std::int32_t channel)
    {
        // The lambda captures the priority parameter by reference, so it must run before this
        // method returns and may not be kept for later.
        SendIndex(channel, [&](std::uint8_t b) { m_state.SendChannelForPriority(priority, b); });
    }
    void OnReport(Models::SpeakerStateReportType code);

    // Must stay declared ahead of m_state and m_status: members are initialised in declaration
    // order, and both are fetched through this pointer. The page's share also keeps the device
    // alive while they are in use.
    std::shared_ptr<Models::IDevice> m_device;
    Models::ISpeakerState& m_state;
    Models::IStatusReceiver& m_status;
    // Both subscriptions have handlers that capture this, so neither may remain active after the
    // page is destroyed.
    Vt::Lib::Subscription m_reportSubscription;
    Vt::Lib::Subscription m_temperatureSubscription;
};

} // namespace Devices::CorlaSpeakers::ViewModels::SpeakerSettings::Impl
