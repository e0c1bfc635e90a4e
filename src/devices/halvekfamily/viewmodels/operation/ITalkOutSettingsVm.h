#pragma once
// The talk settings panel of a Halvek station: the two talk buttons with their LEDs (as on the
// talk output panel), each button's mode (0 to 15, shown as a list's position) and two
// switches: on a model with solo flags (Halvek) each button's solo flag, sent to the device;
// on the other (HalvekMx) two switches the panel only remembers while the device is open.
#include "devices/halvekfamily/viewmodels/operation/ITalkOutputVm.h"

#include <cstdint>

namespace Devices::HalvekFamily::ViewModels::Operation
{

class ITalkOutSettingsVm : public virtual ITalkOutputVm
{
public:
    static constexpr const char* cTeamButtonModeProperty = "TeamButtonMode";
    static constexpr const char* cMeButtonModeProperty = "MeButtonMode";
    static constexpr const char* cIsTeamSoloProperty = "IsTeamSolo";
    static constexpr const char* cIsMeSoloProperty = "IsMeSolo";
    // Never raised: only the panel changes them.
    static constexpr const char* cMutesMeProperty = "MutesMe";
    static constexpr const char* cMutesTalkProperty = "MutesTalk";

    ~ITalkOutSettingsVm() override = default;

    // The switches are the solo flags (else MutesMe and MutesTalk).
    virtual bool HasSoloFlags() const = 0;
    virtual std::int32_t TeamButtonMode() const = 0;
    virtual void SetTeamButtonMode(std::int32_t mode) = 0;
    virtual std::int32_t MeButtonMode() const = 0;
    virtual void SetMeButtonMode(std::int32_t mode) = 0;
    virtual bool IsTeamSolo() const = 0;
    virtual void SetIsTeamSolo(bool solo) = 0;
    virtual bool IsMeSolo() const = 0;
    virtual void SetIsMeSolo(bool solo) = 0;
    // Kept in the view model only: nothing on the device carries them.
    virtual bool MutesMe() const = 0;
    virtual void SetMutesMe(bool mutes) = 0;
    virtual bool MutesTalk() const = 0;
    virtual void SetMutesTalk(bool mutes) = 0;
};

} // namespace Devices::HalvekFamily::ViewModels::Operation
