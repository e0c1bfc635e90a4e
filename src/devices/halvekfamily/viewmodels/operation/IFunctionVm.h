#pragma once
// The operation page of a Halvek station: the view types its five slots show (Game, Team, Me,
// Hp and the fixed Mic slot), the view models of the panels they show, the role title and the
// meter capture of each tick.
#include "devices/halvekfamily/viewmodels/operation/IGameSettingsVm.h"
#include "devices/halvekfamily/viewmodels/operation/IGameSourceVm.h"
#include "devices/halvekfamily/viewmodels/operation/IHpOutputVm.h"
#include "devices/halvekfamily/viewmodels/operation/IHpSettingsVm.h"
#include "devices/halvekfamily/viewmodels/operation/IMicInputVm.h"
#include "devices/halvekfamily/viewmodels/operation/INavigationVm.h"
#include "devices/halvekfamily/viewmodels/operation/ITalkOutSettingsVm.h"
#include "devices/halvekfamily/viewmodels/operation/ITalkOutputVm.h"
#include "devices/halvekfamily/viewmodels/operation/ITeamSettingsVm.h"
#include "vt/device/viewmodels/IFunctionVm.h"

#include <cstdint>
#include <span>
#include <string>

namespace Devices::HalvekFamily::ViewModels::Operation
{

class IFunctionVm : public virtual Vt::Device::ViewModels::IFunctionVm, public virtual INavigationVm
{
public:
    static constexpr const char* cGameViewTypeProperty = "GameViewType";
    static constexpr const char* cTeamViewTypeProperty = "TeamViewType";
    static constexpr const char* cMeViewTypeProperty = "MeViewType";
    static constexpr const char* cHpViewTypeProperty = "HpViewType";
    static constexpr const char* cRoleTitleProperty = "RoleTitle";

    ~IFunctionVm() override = default;

    virtual std::int32_t GameViewType() const = 0;
    virtual std::int32_t TeamViewType() const = 0;
    virtual std::int32_t MeViewType() const = 0;
    virtual std::int32_t HpViewType() const = 0;
    virtual std::int32_t MicViewType() const = 0;
    // The panels' view models, the page's for its whole life.
    virtual IMicInputVm& MicInputVm() = 0;
    virtual IGameSourceVm& GameSourceVm() = 0;
    virtual ITalkOutputVm& TalkOutputVm() = 0;
    virtual IGameSettingsVm& GameMixVm() = 0;
    virtual ITeamSettingsVm& TeamMixVm() = 0;
    virtual ITalkOutSettingsVm& TalkOutSettingsVm() = 0;
    virtual IHpOutputVm& HpOutputVm() = 0;
    virtual IHpSettingsVm& HpSettingsVm() = 0;
    // "Team 1, Player 1", "Coach 3", "Referee"; empty for a role the station has not.
    virtual std::string RoleTitle() const = 0;
    // The device state's one meter array, refilled with the peaks since the last capture.
    virtual std::span<const std::uint8_t> CaptureMeters() = 0;
};

} // namespace Devices::HalvekFamily::ViewModels::Operation
