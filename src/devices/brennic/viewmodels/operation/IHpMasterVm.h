/*
 * Separates what a view may read from the headphone section and what it may ask of it. Values come
 * from getters, and a raised property name tells the view to call the matching getter again, since
 * the name itself carries no value. The user's moves of a dial or pan slider go in through the
 * On... handlers, and the limit switches through their setters.
 */
#pragma once
// Brennic's headphone master section: the headphone, sidetone and chime pots, each with volume,
// pan and limit option, and the device's alive state.
#include "vt/common/PotParams.h"
#include "vt/lib/INotifyPropertyChanged.h"

#include <cstdint>

namespace Devices::Brennic::ViewModels::Operation
{

class IHpMasterVm : public virtual Vt::Lib::INotifyPropertyChanged
{
public:
    // The names it raises, for the raising and the bindings alike.
    static constexpr const char* cIsAliveProperty = "IsAlive";
    // Each name belongs with the getter of the same name. The view's binding table pairs them by
    // hand, so a new pot property needs both, plus a row entry there.
    static constexpr const char* cSidetoneVolumeProperty = "SidetoneVolume";
    static constexpr const char* cSidetonePanProperty = "SidetonePan";
    static constexpr const char* cChimeVolumeProperty = "ChimeVolume";
    static constexpr const char* cChimePanProperty = "ChimePan";
    static constexpr const char* cHpVolumeProperty = "HpVolume";
    static constexpr const char* cHpPanProperty = "HpPan";
    static constexpr const char* cShowSettingsProperty = "ShowSettings";
    static constexpr const char* cIsSidetonePotLimitedProperty = "IsSidetonePotLimited";
    static constexpr const char* cIsChimePotLimitedProperty = "IsChimePotLimited";
    static constexpr const char* cIsHpPotLimitedProperty = "IsHpPotLimited";

    ~IHpMasterVm() override = default;

    virtual bool IsAlive() const = 0;
    // No name is raised for this: the view takes the formatters once, when it binds, so they have
    // to be ready by then.
    virtual const Vt::Common::PotParams& PotParams() const = 0;
    virtual std::int32_t SidetoneVolume() const = 0;
    virtual std::int32_t SidetonePan() const = 0;
    virtual std::int32_t ChimeVolume() const = 0;
    virtual std::int32_t ChimePan() const = 0;
    virtual std::int32_t HpVolume() const = 0;
    virtual std::int32_t HpPan() const = 0;
    virtual bool ShowSettings() const = 0;
    virtual bool IsSidetonePotLimited() const = 0;
    virtual void SetIsSidetonePotLimited(bool limited) = 0;
    virtual bool IsChimePotLimited() const = 0;
    virtual void SetIsChimePotLimited(bool limited) = 0;
    virtual bool IsHpPotLimited() const = 0;
    virtual void SetIsHpPotLimited(bool limited) = 0;
    // The control ids are ignored.
    virtual void OnHpVolumeChanged(std::int32_t controlId, std::int32_t value) = 0;
    // The six handlers share one signature so that the view can pass them around as member
    // pointers of one type.
    virtual void OnHpPanChanged(std::int32_t controlId, std::int32_t value) = 0;
    virtual void OnSidetoneVolumeChanged(std::int32_t controlId, std::int32_t value) = 0;
    virtual void OnSidetonePanChanged(std::int32_t controlId, std::int32_t value) = 0;
    virtual void OnChimeVolumeChanged(std::int32_t controlId, std::int32_t value) = 0;
    virtual void OnChimePanChanged(std::int32_t controlId, std::int32_t value) = 0;
};

} // namespace Devices::Brennic::ViewModels::Operation
