#pragma once
// The role settings page of a Halvek station: its role, team and player numbers (0-based, shown
// 1-based) and the front-panel locks of the role and of the numbers, with what each role shows.
// Every read goes to the logic state; a write sends only a value that differs.
#include "vt/device/viewmodels/IFunctionVm.h"

#include <cstdint>
#include <span>

namespace Devices::HalvekFamily::ViewModels::RoleSettings
{

class IFunctionVm : public virtual Vt::Device::ViewModels::IFunctionVm
{
public:
    static constexpr const char* cRoleProperty = "Role";
    static constexpr const char* cTeamIdProperty = "TeamId";
    static constexpr const char* cPlayerIdProperty = "PlayerId";
    static constexpr const char* cIsRoleLockedProperty = "IsRoleLocked";
    static constexpr const char* cIsIdLockedProperty = "IsIdLocked";
    static constexpr const char* cShowTeamIdProperty = "ShowTeamId";
    static constexpr const char* cShowPlayerIdProperty = "ShowPlayerId";
    static constexpr const char* cShowIdLockedProperty = "ShowIdLocked";

    ~IFunctionVm() override = default;

    // The family's Role.
    virtual std::uint8_t Role() const = 0;
    virtual void SetRole(std::uint8_t role) = 0;
    // 0-based; a number without a list entry (above 6) is not sent.
    virtual std::uint8_t TeamId() const = 0;
    virtual void SetTeamId(std::uint8_t id) = 0;
    virtual std::uint8_t PlayerId() const = 0;
    virtual void SetPlayerId(std::uint8_t id) = 0;
    // The lists' entries, 1 to 7: entry k is the number k - 1.
    virtual std::span<const std::int32_t> TeamIds() const = 0;
    virtual std::span<const std::int32_t> PlayerIds() const = 0;
    virtual bool IsRoleLocked() const = 0;
    virtual void SetIsRoleLocked(bool locked) = 0;
    virtual bool IsIdLocked() const = 0;
    virtual void SetIsIdLocked(bool locked) = 0;
    // Players and coaches have a team; only players a player number.
    virtual bool ShowTeamId() const = 0;
    virtual bool ShowPlayerId() const = 0;
    virtual bool ShowIdLocked() const = 0;
};

} // namespace Devices::HalvekFamily::ViewModels::RoleSettings
