#pragma once
// The headphone output panel of a Halvek station: the routing caption, the three encoders'
// volumes and pans, their locks (one for all three, or one per encoder on a model that locks
// them apart) and the headphone meter. Every read goes to the states; a write sends only a
// value that differs.
#include "devices/halvekfamily/Types.h"
#include "vt/lib/INotifyPropertyChanged.h"

#include <cstdint>
#include <string>

namespace Devices::HalvekFamily::ViewModels::Operation
{

class IHpOutputVm : public virtual Vt::Lib::INotifyPropertyChanged
{
public:
    static constexpr const char* cCaptionProperty = "Caption";
    static constexpr const char* cKnobsLockedProperty = "KnobsLocked";
    static constexpr const char* cGameKnobLockedProperty = "GameKnobLocked";
    static constexpr const char* cTeamKnobLockedProperty = "TeamKnobLocked";
    static constexpr const char* cMeKnobLockedProperty = "MeKnobLocked";
    // Named after the getters: each makes the view read all three encoders again.
    static constexpr const char* cGetVolumeProperty = "GetVolume";
    static constexpr const char* cGetPanProperty = "GetPan";

    ~IHpOutputVm() override = default;

    // "HP and HS Mix", "Headphones Mix", "Headset Mix" or "HALVEK Mix (not routed)".
    virtual std::string Caption() const = 0;
    // The headphone output's left level; the right is the next.
    virtual std::uint32_t MeterIndex() const = 0;
    // One lock box per encoder (HalvekMx) instead of one for all three (Halvek).
    virtual bool LocksEncodersApart() const = 0;
    // Locked when any encoder is; setting it locks or unlocks all three.
    virtual bool KnobsLocked() const = 0;
    virtual void SetKnobsLocked(bool locked) = 0;
    virtual bool IsKnobLocked(Types::EncoderId encoder) const = 0;
    virtual void SetKnobLocked(Types::EncoderId encoder, bool locked) = 0;
    virtual std::int32_t GetVolume(Types::EncoderId encoder) const = 0;
    virtual std::int32_t GetPan(Types::EncoderId encoder) const = 0;
    // The control's id is the encoder; an id that names none is ignored.
    virtual void SetVolume(std::int32_t id, std::int32_t volume) = 0;
    virtual void SetPan(std::int32_t id, std::int32_t pan) = 0;
    virtual void OnViewLoaded() = 0;
    virtual void OnViewUnloaded() = 0;

    static const char* KnobLockedProperty(Types::EncoderId encoder)
    {
        switch (encoder)
        {
        case Types::EncoderId::Game:
            return cGameKnobLockedProperty;
        case Types::EncoderId::Team:
            return cTeamKnobLockedProperty;
        default:
            return cMeKnobLockedProperty;
        }
    }
};

} // namespace Devices::HalvekFamily::ViewModels::Operation
