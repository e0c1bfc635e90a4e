/*
 * Lets the user choose the pot and the button assigned to a strip, from two combo boxes. The
 * constructor builds the column and calls Bind once for the gain and once for the mute. Bind ties
 * a box's current row to the parameter's assignment index, fills its rows from the controllers
 * menu and colours them by availability.
 */
#include "devices/solvanecommon/views/mixer/Settings.h"

#include "vt/controls/Bindings.h"
#include "vt/device/views/ListBindings.h"
#include "vt/device/views/ViewUtils.h"

#include <QComboBox>
#include <QLabel>
#include <QVBoxLayout>

#include <string_view>

namespace Devices::SolvaneCommon::Views::Mixer
{

using Vt::Device::Views::ListBindings;
using Vt::Device::Views::ViewUtils;

Settings::Settings(ViewModels::Mixer::IStripVm& viewModel, QWidget* parent)
    : QWidget(parent), m_viewModel(viewModel), m_comboPot(new QComboBox(this)),
      m_comboBut(new QComboBox(this))
{
    setObjectName(QStringLiteral("settings"));
    m_comboPot->setObjectName(QStringLiteral("comboPot"));
    m_comboBut->setObjectName(QStringLiteral("comboBut"));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(2);
    auto* potLabel = new QLabel(QStringLiteral("Pot"), this);
    auto* buttonLabel = new QLabel(QStringLiteral("Button"), this);
    layout->addWidget(potLabel);
    layout->addWidget(m_comboPot);
    layout->addSpacing(6);
    layout->addWidget(buttonLabel);
    layout->addWidget(m_comboBut);
    layout->addStretch(1);

    // Made before the Bind calls, which add to it.
    m_bindings = std::make_unique<Vt::Controls::Bindings>(*this);
    Bind(*m_comboPot, m_viewModel.GainVm(), m_potNames);
    Bind(*m_comboBut, m_viewModel.MuteVm(), m_buttonNames);
}

Settings::~Settings() = default;

// The names vector must outlive the bindings, which hold it by reference; each box needs its own,
// as a load clears and refills it.
void Settings::Bind(QComboBox& list, ViewModels::Mixer::IAudioParamVm& vm, std::vector<std::string>& names)
{
    // The items are read once per load; their colours with them.
    auto views = std::make_shared<std::vector<std::string_view>>();
    ListBindings::BindList(
        *m_bindings, list, vm, vm.cAssignmentIndexProperty,
        [&vm, &names, views]
        {
            names.clear();
            // A null controller still gets an empty name, so that row i stays menu entry i and the
            // assignment index fits the rows.
            for (const auto* controller : vm.ControllersMenu())
                names.push_back(controller ? controller->Name() : std::string());
            // The views point into the names, so they are taken only once all names are in; a
            // growing vector would move its strings and leave earlier views dangling.
            views->assign(names.begin(), names.end());
            return ListBindings::Labels(*views);
        },
        [&vm] { return vm.AssignmentIndex(); }, [&vm](std::int32_t index) { vm.SetAssignmentIndex(index); });
    m_bindings->OneTime(
        [&list, &vm]
        {
            const auto menu = vm.ControllersMenu();
            // Stops at the shorter of the list and the menu, which is read anew here.
            for (int i = 0; i < list.count() && static_cast<std::size_t>(i) < menu.size(); ++i)
            {
                // A null entry counts as not available. Only the text colour is set, so this does
                // not keep such a row from being chosen.
                const bool available =
                    menu[static_cast<std::size_t>(i)] && menu[static_cast<std::size_t>(i)]->IsAvailable();
                list.setItemData(i, ViewUtils::BoolToBrush(available, "brushTextNormal:brushTextDisabled"),
                                 Qt::ForegroundRole);
            }
        });
}

} // namespace Devices::SolvaneCommon::Views::Mixer
