#pragma once
// The role settings page of a Halvek station: the role (Player, Coach, Referee), the team and
// player numbers shown 1 to 7, and the locks of the role and of the numbers on the station. What
// a role has not is hidden: a referee has no team, only a player a player number. A number the
// lists have no entry for shows no selection; values a report puts into the controls are never
// sent back.
#include "devices/halvekfamily/viewmodels/rolesettings/IFunctionVm.h"
#include "vt/device/views/FunctionPage.h"

#include <memory>

class QCheckBox;
class QComboBox;
class QLabel;

namespace Vt::Controls
{
class Bindings;
class RadioGroup;
} // namespace Vt::Controls

namespace Devices::HalvekFamily::Views::RoleSettings
{

class Function : public Vt::Device::Views::FunctionPage
{
    Q_OBJECT

public:
    explicit Function(std::shared_ptr<ViewModels::RoleSettings::IFunctionVm> functionVm,
                      QWidget* parent = nullptr);
    ~Function() override;

    Vt::Controls::RadioGroup& RoleGroup() const { return *m_role; }
    QLabel& TeamLabel() const { return *m_teamLabel; }
    QComboBox& TeamList() const { return *m_teamList; }
    QLabel& PlayerLabel() const { return *m_playerLabel; }
    QComboBox& PlayerList() const { return *m_playerList; }
    QCheckBox& RoleLockBox() const { return *m_roleLock; }
    QCheckBox& IdLockBox() const { return *m_idLock; }

private:
    void Bind();

    std::shared_ptr<ViewModels::RoleSettings::IFunctionVm> m_functionVm;
    Vt::Controls::RadioGroup* m_role;
    QLabel* m_teamLabel;
    QComboBox* m_teamList;
    QLabel* m_playerLabel;
    QComboBox* m_playerList;
    QCheckBox* m_roleLock;
    QCheckBox* m_idLock;
    std::unique_ptr<Vt::Controls::Bindings> m_bindings;
};

} // namespace Devices::HalvekFamily::Views::RoleSettings
