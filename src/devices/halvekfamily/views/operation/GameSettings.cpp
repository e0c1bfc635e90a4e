/*
 * Fills a mix panel with a column of source buttons and a lock, and binds both to the view model
 * in both directions. Picking a source writes its number to the view model. The strips follow
 * separately, through the channels property, so a source changed on the device takes the same path
 * as one chosen here. Closing, loading and unloading reach the navigator and the view model
 * through callbacks given to the base.
 */
#include "devices/halvekfamily/views/operation/GameSettings.h"

#include "vt/controls/Bindings.h"
#include "vt/controls/RadioGroup.h"
#include "vt/controls/Utils.h"
#include "vt/device/views/ViewUtils.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QVBoxLayout>

namespace Devices::HalvekFamily::Views::Operation
{

using ViewModels::Operation::IGameSettingsVm;
using Vt::Device::Types::LockState;
using Vt::Device::Views::ViewUtils;

// The three callbacks go to the base in the order close, loaded, unloaded; the last two have the
// same form, so swapping them would still compile.
GameSettings::GameSettings(IGameSettingsVm& viewModel, Vt::Common::Views::IViewFactory& viewFactory,
                           ViewModels::Operation::INavigationVm& navigator, QWidget* parent)
    : MixPanel(
          viewModel.MixMeterIndex(), viewFactory, [&navigator] { navigator.CloseSettings(); },
          [&viewModel] { viewModel.OnViewLoaded(); }, [&viewModel] { viewModel.OnViewUnloaded(); }, parent),
      m_sources(new Vt::Controls::RadioGroup), m_lock(PanelParts::Switch(QStringLiteral("Lock"), nullptr))
{
    setObjectName(QStringLiteral("gameSettings"));
    auto* choice = new QWidget;
    auto* column = new QVBoxLayout(choice);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(4);
    m_sources->setObjectName(QStringLiteral("gameSources"));
    const auto names = viewModel.GameSourceNames();
    // Each button carries its position in the name list as its value, and the source binding
    // compares that with GameSource(). With three names the values are 0, 1 and 2, and picking the
    // third writes 2, so the list must stay in the model's source order.
    for (std::size_t i = 0; i < names.size(); ++i)
        m_sources->AddRadio(Vt::Controls::Utils::PlainButtonText(ViewUtils::ToQString(names[i])),
                            QVariant(static_cast<int>(i)));
    column->addWidget(m_sources);
    m_lock->setObjectName(QStringLiteral("gameSourceLock"));
    column->addWidget(m_lock);
    column->addStretch(1);
    Row().addWidget(choice);
    Finish(QStringLiteral("Game Mix"));

    auto& vm = viewModel;
    m_bindings = std::make_unique<Vt::Controls::Bindings>(*this);
    auto& b = *m_bindings;
    // Read at every showing and made anew when the source changes: the strips of the new
    // source replace the old ones, whose subscriptions end with their views.
    b.OneWay(vm, IGameSettingsVm::cChannelsProperty, [this, &vm] { ShowStrips(vm.Channels()); });
    // A source the model does not define checks no button.
    b.TwoWay(
        vm, IGameSettingsVm::cGameSourceProperty,
        [this, &vm] { m_sources->SetSelected<int>(vm.GameSource()); }, m_sources,
        &Vt::Controls::RadioGroup::SelectedItemChanged,
        [this, &vm] { vm.SetGameSource(static_cast<std::uint8_t>(m_sources->SelectedItem().toInt())); });
    // Any state other than Locked leaves the box unticked, and the box writes back only Locked or
    // Unlocked.
    b.TwoWay(
        vm, IGameSettingsVm::cGameSourceLockProperty,
        [this, &vm] { m_lock->setChecked(vm.GameSourceLock() == LockState::Locked); }, m_lock,
        &QCheckBox::toggled,
        [this, &vm] { vm.SetGameSourceLock(m_lock->isChecked() ? LockState::Locked : LockState::Unlocked); });
}

// Bindings is only declared in the header, so the destructor has to be defined where its full type
// is known.
GameSettings::~GameSettings() = default;

} // namespace Devices::HalvekFamily::Views::Operation
