/*
 * Lets the role settings page read and change a station's role, numbers and locks through the
 * logic state. Setters drop values out of range and pass the others on; the page learns of the
 * result through OnReport, which maps report codes to the properties that depend on them. Loading
 * the view only subscribes and forces no update.
 */
#include "devices/halvekfamily/viewmodels/rolesettings/impl/FunctionVm.h"

#include "devices/halvekfamily/FamilyDefs.h"
#include "vt/lib/NotNull.h"

#include <array>

namespace Devices::HalvekFamily::ViewModels::RoleSettings::Impl
{

using Vt::Device::Types::LockState;

namespace
{

// Static storage keeps the spans handed out valid. The array's size is also the limit in
// SetTeamId, so the list and the accepted numbers change together.
constexpr std::array<std::int32_t, FamilyDefs::MaxTeams> s_teamIds{1, 2, 3, 4, 5, 6, 7};
constexpr std::array<std::int32_t, FamilyDefs::MaxTeamPlayers> s_playerIds{1, 2, 3, 4, 5, 6, 7};

LockState ToLock(bool locked)
{
    return locked ? LockState::Locked : LockState::Unlocked;
}

} // namespace

// The order matters: the base reads the device before it is moved, and m_device is declared ahead
// of m_model, which is taken from it.
FunctionVm::FunctionVm(std::shared_ptr<Models::IDevice> device, Vt::Common::ViewModels::INavigator& navigator)
    : Vt::Device::ViewModels::Impl::FunctionVm(Vt::Lib::NotNull(device, "device").DeviceInfo(), navigator),
      m_device(std::move(device)), m_model(m_device->DeviceState().LogicState())
{
}

FunctionVm::~FunctionVm() = default;

void FunctionVm::SetRole(std::uint8_t role)
{
    if (role <= Types::cMaxRole)
        m_model.SetRole(role);
}

// A number the list has no entry for is not sent (it would not show).
void FunctionVm::SetTeamId(std::uint8_t id)
{
    if (id < s_teamIds.size())
        m_model.SetTeamId(id);
}

void FunctionVm::SetPlayerId(std::uint8_t id)
{
    // Ids are 0-based: 6 is sent and stands for the entry 7, while 7 is dropped.
    if (id < s_playerIds.size())
        m_model.SetPlayerId(id);
}

std::span<const std::int32_t> FunctionVm::TeamIds() const
{
    return s_teamIds;
}

std::span<const std::int32_t> FunctionVm::PlayerIds() const
{
    return s_playerIds;
}

bool FunctionVm::IsRoleLocked() const
{
    return m_model.RoleLock() != LockState::Unlocked;
}

void FunctionVm::SetIsRoleLocked(bool locked)
{
    m_model.SetRoleLock(ToLock(locked));
}

bool FunctionVm::IsIdLocked() const
{
    return m_model.UnitIdLock() != LockState::Unlocked;
}

void FunctionVm::SetIsIdLocked(bool locked)
{
    m_model.SetUnitIdLock(ToLock(locked));
}

bool FunctionVm::ShowTeamId() const
{
    // Tests for the one role without a team, so any other role value shows the team number.
    return m_model.Role() != static_cast<std::uint8_t>(Types::Role::Referee);
}

bool FunctionVm::ShowPlayerId() const
{
    return m_model.Role() == static_cast<std::uint8_t>(Types::Role::Player);
}

void FunctionVm::OnViewLoaded()
{
    m_subscription = m_model.OnReport().Subscribe([this](std::uint8_t code) { OnReport(code); });
}

void FunctionVm::OnViewUnloaded()
{
    m_subscription.Unsubscribe();
}

void FunctionVm::OnReport(std::uint8_t code)
{
    const auto& codes = m_device->Layout().logicCodes;
    if (code == codes.role)
    {
        // What the page shows is computed from the role, so these flags change with it.
        NotifyChanged(cRoleProperty);
        NotifyChanged(cShowPlayerIdProperty);
        NotifyChanged(cShowTeamIdProperty);
        NotifyChanged(cShowIdLockedProperty);
    }
    else if (code == codes.uiLock)
    {
        NotifyChanged(cIsRoleLockedProperty);
        NotifyChanged(cIsIdLockedProperty);
    }
    else if (code == codes.unitId)
    {
        // Team and player number share one report, so both are read again.
        NotifyChanged(cTeamIdProperty);
        NotifyChanged(cPlayerIdProperty);
    }
}

} // namespace Devices::HalvekFamily::ViewModels::RoleSettings::Impl
