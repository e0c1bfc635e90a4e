/*
 * Holds the device and the reference to its logic state that the page's getters read directly. No
 * role, number or lock is stored here, so a getter returns what the state has at that moment.
 */
#pragma once
// The role settings page over the logic state; it follows the state's Role, UiLock and UnitId
// reports while shown. UI thread only.
#include "devices/halvekfamily/models/IDevice.h"
#include "devices/halvekfamily/viewmodels/rolesettings/IFunctionVm.h"
#include "vt/device/viewmodels/impl/FunctionVm.h"

#include <memory>

namespace Devices::HalvekFamily::ViewModels::RoleSettings::Impl
{

class FunctionVm : public Vt::Device::ViewModels::Impl::FunctionVm, public virtual RoleSettings::IFunctionVm
{
public:
    // The navigator outlives the page.
    FunctionVm(std::shared_ptr<Models::IDevice> device, Vt::Common::ViewModels::INavigator& navigator);
    ~FunctionVm() override;

    std::uint8_t Role() const override { return m_model.Role(); }
    void SetRole(std::uint8_t role) override;
    std::uint8_t TeamId() const override { return m_model.TeamId(); }
    void SetTeamId(std::uint8_t id) override;
    std::uint8_t PlayerId() const override { return m_model.PlayerId(); }
    void SetPlayerId(std::uint8_t id) override;
    std::span<const std::int32_t> TeamIds() const override;
    std::span<const std::int32_t> PlayerIds() const override;
    bool IsRoleLocked() const override;
    void SetIsRoleLocked(bool locked) override;
    bool IsIdLocked() const override;
    void SetIsIdLocked(bool locked) override;
    bool ShowTeamId() const override;
    bool ShowPlayerId() const override;
    // The lock covers the team and player numbers together, so it is shown as soon as there is a
    // team number: for a coach too, but not for a referee.
    bool ShowIdLocked() const override { return ShowTeamId(); }

    void OnViewLoaded() override;
    void OnViewUnloaded() override;

private:
    void OnReport(std::uint8_t code);

    // Shared ownership keeps the device alive while m_model refers into it. Must stay declared
    // before m_model, which is initialised from it.
    std::shared_ptr<Models::IDevice> m_device;
    Models::ILogicState& m_model;
    Vt::Lib::Subscription m_subscription;
};

} // namespace Devices::HalvekFamily::ViewModels::RoleSettings::Impl
