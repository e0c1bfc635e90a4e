#pragma once
// The speaker settings page: the speaker-wide settings of the local copy, each getter reading
// it, each setter a local-first sender (an unchanged value sends nothing), every code of the
// speaker state a change of its properties. Also the amplifier temperature and the factory
// reset. The speaker's front-panel password byte is never shown: PasswordValue reads "UDU".
#include "devices/corlaspeakers/DeviceDefs.h"
#include "vt/device/viewmodels/IFunctionVm.h"

#include <cstdint>
#include <string>

namespace Devices::CorlaSpeakers::ViewModels::SpeakerSettings
{

class IFunctionVm : public virtual Vt::Device::ViewModels::IFunctionVm
{
public:
    static constexpr const char* cTemperatureProperty = "Temperature";
    static constexpr const char* cPriorityIndex1Property = "PriorityIndex1";
    static constexpr const char* cPriorityIndex2Property = "PriorityIndex2";
    static constexpr const char* cPriorityIndex3Property = "PriorityIndex3";
    static constexpr const char* cMinSoloIndexProperty = "MinSoloIndex";
    static constexpr const char* cSoloDimIndexProperty = "SoloDimIndex";
    static constexpr const char* cSoloMuteableProperty = "SoloMuteable";
    static constexpr const char* cSoloMutedProperty = "SoloMuted";
    static constexpr const char* cMenuEnableProperty = "MenuEnable";
    static constexpr const char* cPasswordEnableProperty = "PasswordEnable";
    static constexpr const char* cPasswordValueProperty = "PasswordValue";
    static constexpr const char* cBrightnessProperty = "Brightness";
    static constexpr const char* cDarkModeEnableProperty = "DarkModeEnable";
    static constexpr const char* cFrontButtonEnableProperty = "FrontButtonEnable";
    static constexpr const char* cFrontPotEnableProperty = "FrontPotEnable";
    static constexpr const char* cMeterModeIndexProperty = "MeterModeIndex";
    static constexpr const char* cLineupIndexProperty = "LineupIndex";
    static constexpr const char* cEqTypeIndexProperty = "EqTypeIndex";
    static constexpr const char* cLfCutEnableProperty = "LfCutEnable";
    static constexpr const char* cPhaseInvertEnableProperty = "PhaseInvertEnable";
    static constexpr const char* cPowerSaveIndexProperty = "PowerSaveIndex";
    static constexpr const char* cSpeakerGroupIndexProperty = "SpeakerGroupIndex";

    ~IFunctionVm() override = default;

    // "69.0°C".
    virtual std::string Temperature() const = 0;
    virtual Labels ChannelNames() const = 0;
    // The ChannelNumber 0-4 of each priority.
    virtual std::int32_t PriorityIndex1() const = 0;
    virtual void SetPriorityIndex1(std::int32_t channel) = 0;
    virtual std::int32_t PriorityIndex2() const = 0;
    virtual void SetPriorityIndex2(std::int32_t channel) = 0;
    virtual std::int32_t PriorityIndex3() const = 0;
    virtual void SetPriorityIndex3(std::int32_t channel) = 0;
    // The list of the firmware the speaker runs.
    virtual Labels MinSolos() const = 0;
    virtual std::int32_t MinSoloIndex() const = 0;
    virtual void SetMinSoloIndex(std::int32_t index) = 0;
    virtual Labels SoloDims() const = 0;
    virtual std::int32_t SoloDimIndex() const = 0;
    virtual void SetSoloDimIndex(std::int32_t index) = 0;
    // CorlaB's solo mute (HasSoloMute); on a Corla its setters do nothing.
    virtual bool HasSoloMute() const = 0;
    virtual bool SoloMuteable() const = 0;
    virtual void SetSoloMuteable(bool on) = 0;
    virtual bool SoloMuted() const = 0;
    virtual void SetSoloMuted(bool on) = 0;
    // The rear buttons.
    virtual bool MenuEnable() const = 0;
    virtual void SetMenuEnable(bool on) = 0;
    // The rear password lock.
    virtual bool PasswordEnable() const = 0;
    virtual void SetPasswordEnable(bool on) = 0;
    // Always "UDU"; setting it does nothing.
    virtual std::string PasswordValue() const = 0;
    virtual void SetPasswordValue(const std::string& value) = 0;
    // Percent 0-100; set through OnBrightnessChanged.
    virtual std::int32_t Brightness() const = 0;
    virtual bool DarkModeEnable() const = 0;
    virtual void SetDarkModeEnable(bool on) = 0;
    // The front mix-selection buttons.
    virtual bool FrontButtonEnable() const = 0;
    virtual void SetFrontButtonEnable(bool on) = 0;
    // The front knob.
    virtual bool FrontPotEnable() const = 0;
    virtual void SetFrontPotEnable(bool on) = 0;
    virtual Labels MeterModes() const = 0;
    virtual std::int32_t MeterModeIndex() const = 0;
    virtual void SetMeterModeIndex(std::int32_t index) = 0;
    virtual Labels Lineups() const = 0;
    virtual std::int32_t LineupIndex() const = 0;
    virtual void SetLineupIndex(std::int32_t index) = 0;
    virtual Labels EqTypes() const = 0;
    virtual std::int32_t EqTypeIndex() const = 0;
    virtual void SetEqTypeIndex(std::int32_t index) = 0;
    virtual bool LfCutEnable() const = 0;
    virtual void SetLfCutEnable(bool on) = 0;
    virtual bool PhaseInvertEnable() const = 0;
    virtual void SetPhaseInvertEnable(bool on) = 0;
    virtual Labels PowerSaves() const = 0;
    virtual std::int32_t PowerSaveIndex() const = 0;
    virtual void SetPowerSaveIndex(std::int32_t index) = 0;
    // 0 is "None".
    virtual Labels SpeakerGroups() const = 0;
    virtual std::int32_t SpeakerGroupIndex() const = 0;
    virtual void SetSpeakerGroupIndex(std::int32_t index) = 0;

    // The brightness slider moved to value.
    virtual void OnBrightnessChanged(std::int32_t value) = 0;
    // Restores the speaker settings to their defaults; arming it is the view's business.
    virtual void FactoryReset() = 0;
};

} // namespace Devices::CorlaSpeakers::ViewModels::SpeakerSettings
