/*
 * Lets the user set a station's role, its team and player numbers and its two locks. The
 * constructor builds the controls, the number lists from the view model's entries, and calls Bind
 * last. Bind pairs each control with a view model property: one callback puts the property into
 * the control, the other reads the control when its signal fires and sets the property. Further
 * one-way bindings hide the rows that the view model says do not apply.
 */
#include "devices/halvekfamily/views/rolesettings/Function.h"

#include "devices/halvekfamily/Types.h"
#include "vt/controls/Bindings.h"
#include "vt/controls/RadioGroup.h"
#include "vt/device/views/ViewUtils.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QLabel>

namespace Devices::HalvekFamily::Views::RoleSettings
{

using Vm = ViewModels::RoleSettings::IFunctionVm;
using Vt::Device::Views::ViewUtils;

namespace
{

// The entries are only shown as text. Bind works with positions, so the entries must run upward
// without gaps from the number shown for 0.
QComboBox* NumberList(const char* name, std::span<const std::int32_t> entries, QWidget* parent)
{
    auto* list = new QComboBox(parent);
    list->setObjectName(QLatin1String(name));
    list->setFocusPolicy(Qt::NoFocus);
    for (const std::int32_t entry : entries)
        list->addItem(QString::number(entry));
    return list;
}

QCheckBox* LockBox(const QString& text, const char* name, QWidget* parent)
{
    auto* box = new QCheckBox(text, parent);
    box->setObjectName(QLatin1String(name));
    box->setFocusPolicy(Qt::NoFocus);
    return box;
}

} // namespace

// The base gets a copy of the pointer before it is moved into m_functionVm. From then on the
// parameter is empty, so the lists are filled through the member, which must stay declared ahead
// of them.
Function::Function(std::shared_ptr<Vm> functionVm, QWidget* parent)
    : FunctionPage(functionVm, parent), m_functionVm(std::move(functionVm)),
      m_role(new Vt::Controls::RadioGroup), m_teamLabel(new QLabel(QStringLiteral("Team"))),
      m_teamList(NumberList("teamList", m_functionVm->TeamIds(), nullptr)),
      m_playerLabel(new QLabel(QStringLiteral("Player"))),
      m_playerList(NumberList("playerList", m_functionVm->PlayerIds(), nullptr)),
      m_roleLock(LockBox(QStringLiteral("Lock the role on the station"), "roleLock", nullptr)),
      m_idLock(LockBox(QStringLiteral("Lock the team and player on the station"), "idLock", nullptr))
{
    setObjectName(QStringLiteral("roleSettingsFunction"));
    m_role->setObjectName(QStringLiteral("roleGroup"));
    m_teamLabel->setObjectName(QStringLiteral("teamLabel"));
    m_playerLabel->setObjectName(QStringLiteral("playerLabel"));
    // Tagged with the roles' numbers.
    m_role->AddRadio(QStringLiteral("Player"), 0);
    m_role->AddRadio(QStringLiteral("Coach"), 1);
    m_role->AddRadio(QStringLiteral("Referee"), 2);

    auto* content = new QWidget;
    auto* grid = new QGridLayout(content);
    grid->setContentsMargins(16, 12, 16, 12);
    grid->setHorizontalSpacing(16);
    grid->setVerticalSpacing(10);
    grid->addWidget(new QLabel(QStringLiteral("Role")), 0, 0, Qt::AlignTop);
    grid->addWidget(m_role, 0, 1, Qt::AlignTop);
    grid->addWidget(m_teamLabel, 1, 0);
    grid->addWidget(m_teamList, 1, 1, Qt::AlignLeft);
    grid->addWidget(m_playerLabel, 2, 0);
    grid->addWidget(m_playerList, 2, 1, Qt::AlignLeft);
    grid->addWidget(m_roleLock, 3, 0, 1, 2);
    grid->addWidget(m_idLock, 4, 0, 1, 2);
    grid->setColumnStretch(2, 1);
    // Row 5 and column 2 are empty and take the spare room, so the controls stay at the top left.
    grid->setRowStretch(5, 1);
    SetContent(content);
    // Bind comes after the controls are built, since its callbacks use them.
    Bind();
}

// The header only declares Bindings, so the destructor has to be defined where the type is
// complete.
Function::~Function() = default;

void Function::Bind()
{
    m_bindings = std::make_unique<Vt::Controls::Bindings>(*this);
    auto& vm = *m_functionVm;
    m_bindings->TwoWay(
        vm, vm.cRoleProperty, [this, &vm] { m_role->SetSelected<int>(vm.Role()); }, m_role,
        &Vt::Controls::RadioGroup::SelectedItemChanged,
        [this, &vm]
        {
            // The selected tag is a variant: isInt is false when it holds no number. The range is
            // checked before the cast, because narrowing would turn 258 into 2, a valid role.
            bool isInt = false;
            const int role = m_role->SelectedItem().toInt(&isInt);
            if (isInt && role >= 0 && role <= Types::cMaxRole)
                vm.SetRole(static_cast<std::uint8_t>(role));
        });
    // A list's position is the 0-based number; a number without an entry selects nothing.
    const auto list = [this, &vm](const char* property, QComboBox* combo, std::uint8_t (Vm::*get)() const,
                                  void (Vm::*set)(std::uint8_t))
    {
        // The binding keeps these callbacks after the helper has returned, so they copy combo, get
        // and set. The vm reference stays valid because m_functionVm shares ownership of the view
        // model.
        m_bindings->TwoWay(
            vm, property,
            [combo, &vm, get]
            {
                // With the entries 1 to 7, number 6 selects the entry "7", while number 7 is not
                // below the count and clears the selection.
                const int at = (vm.*get)();
                combo->setCurrentIndex(at < combo->count() ? at : -1);
            },
            combo, &QComboBox::currentIndexChanged,
            [combo, &vm, set]
            {
                // Clearing the selection also emits the signal, with index -1; the cast would make
                // that 255 and set it as a number.
                if (combo->currentIndex() >= 0)
                    (vm.*set)(static_cast<std::uint8_t>(combo->currentIndex()));
            });
    };
    // The member pointers are all that differs between the two lists.
    list(vm.cTeamIdProperty, m_teamList, &Vm::TeamId, &Vm::SetTeamId);
    list(vm.cPlayerIdProperty, m_playerList, &Vm::PlayerId, &Vm::SetPlayerId);
    m_bindings->OneWay(vm, vm.cShowTeamIdProperty,
                       [this, &vm]
                       {
                           // The label goes with its list, so no caption is left standing alone.
                           ViewUtils::SetVisible(*m_teamLabel, vm.ShowTeamId());
                           ViewUtils::SetVisible(*m_teamList, vm.ShowTeamId());
                       });
    m_bindings->OneWay(vm, vm.cShowPlayerIdProperty,
                       [this, &vm]
                       {
                           ViewUtils::SetVisible(*m_playerLabel, vm.ShowPlayerId());
                           ViewUtils::SetVisible(*m_playerList, vm.ShowPlayerId());
                       });
    // Built like the list helper, but without a range check, since a check box's state is already
    // a valid value.
    const auto lock =
        [this, &vm](const char* property, QCheckBox* box, bool (Vm::*get)() const, void (Vm::*set)(bool))
    {
        m_bindings->TwoWay(
            vm, property, [box, &vm, get] { box->setChecked((vm.*get)()); }, box, &QCheckBox::toggled,
            [box, &vm, set] { (vm.*set)(box->isChecked()); });
    };
    lock(vm.cIsRoleLockedProperty, m_roleLock, &Vm::IsRoleLocked, &Vm::SetIsRoleLocked);
    lock(vm.cIsIdLockedProperty, m_idLock, &Vm::IsIdLocked, &Vm::SetIsIdLocked);
    // Only this lock can be hidden; the role lock stays visible for each role.
    m_bindings->OneWay(vm, vm.cShowIdLockedProperty,
                       [this, &vm] { ViewUtils::SetVisible(*m_idLock, vm.ShowIdLocked()); });
}

} // namespace Devices::HalvekFamily::Views::RoleSettings
