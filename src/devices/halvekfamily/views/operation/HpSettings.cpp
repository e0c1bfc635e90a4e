/*
 * Builds two groups, each with source buttons and a volume pot, and a pair of switches for
 * swapping them and locking the swap. The switches and source choices are bound both ways; volumes
 * go out through subscriptions and come back through one-way bindings. The swap box is the single
 * source for the layout: whenever its state changes, PlaceGroups moves the two groups to match.
 * Group must run before any wiring, since it creates the controls that the subscriptions and
 * bindings use.
 */
#include "devices/halvekfamily/views/operation/HpSettings.h"

#include "vt/controls/Bindings.h"
#include "vt/controls/PotControl.h"
#include "vt/controls/RadioGroup.h"
#include "vt/controls/Utils.h"
#include "vt/device/views/ViewUtils.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QLabel>
#include <QRadioButton>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>

namespace Devices::HalvekFamily::Views::Operation
{

using ViewModels::Operation::IHpSettingsVm;
using Vt::Device::Views::ViewUtils;

HpSettings::HpSettings(IHpSettingsVm& viewModel, ViewModels::Operation::INavigationVm& navigator,
                       QWidget* parent)
    : LoadedPanel([&viewModel] { viewModel.OnViewLoaded(); }, [&viewModel] { viewModel.OnViewUnloaded(); },
                  parent),
      m_viewModel(viewModel), m_close(new QToolButton)
{
    setObjectName(QStringLiteral("hpSettings"));
    ViewUtils::SetUpHeaderButton(*m_close, "buttonClose", QStringLiteral("\u2715"),
                                 QStringLiteral("Back to the headphone output"));
    AddButton(m_close);
    connect(m_close, &QToolButton::clicked, this, [&navigator] { navigator.CloseHpSettings(); });

    auto* content = new QWidget;
    m_grid = new QGridLayout(content);
    m_grid->setContentsMargins(6, 4, 6, 6);
    m_grid->setHorizontalSpacing(8);
    // Group returns the container and also fills the two member pointers passed by reference;
    // these are dereferenced further down.
    m_hpPanel = Group(QStringLiteral("Headphones"), "xHpPanel", m_hpSources, m_hpVolume);
    m_hsPanel = Group(QStringLiteral("Headset"), "xHsPanel", m_hsSources, m_hsVolume);
    auto* middle = new QWidget(content);
    auto* swapColumn = new QVBoxLayout(middle);
    swapColumn->setContentsMargins(0, 0, 0, 0);
    m_swap = PanelParts::Switch(QStringLiteral("Swap"), middle);
    m_swap->setObjectName(QStringLiteral("swap"));
    m_swapLock = PanelParts::Switch(QStringLiteral("Lock swap"), middle);
    m_swapLock->setObjectName(QStringLiteral("swapLock"));
    swapColumn->addStretch(1);
    swapColumn->addWidget(m_swap);
    swapColumn->addWidget(m_swapLock);
    swapColumn->addStretch(1);
    // The switches are placed once and stay put; PlaceGroups moves only the two groups.
    m_grid->addWidget(middle, 0, 2);
    // A first placement is needed here because toggled fires only on a change. If the device
    // reports no swap, the box stays unticked, no signal comes, and the groups would never enter
    // the grid.
    PlaceGroups(false);
    m_grid->setColumnStretch(cLeftColumn, 1);
    m_grid->setColumnStretch(cRightColumn, 1);
    PanelParts::SetUpSettings(*this, QStringLiteral("Headphone Settings"), content);

    m_hpVolumeSubscription = m_hpVolume->OnValueChanged.Subscribe(
        [this](std::int32_t id, std::int32_t value) { m_viewModel.OnHpVolumeChanged(id, value); });
    m_hsVolumeSubscription = m_hsVolume->OnValueChanged.Subscribe(
        [this](std::int32_t id, std::int32_t value) { m_viewModel.OnHsVolumeChanged(id, value); });
    // The groups follow the box whether the user or the device swapped them.
    connect(m_swap, &QCheckBox::toggled, this, [this](bool swapped) { PlaceGroups(swapped); });

    auto& vm = m_viewModel;
    // Made after the toggled connection above, so when a binding first ticks the swap box, the
    // groups already move with it.
    m_bindings = std::make_unique<Vt::Controls::Bindings>(*this);
    auto& b = *m_bindings;
    // The number exchanged is the button's position in SourceNames(): a source of 1 selects the
    // second button, and picking the first writes 0.
    b.TwoWay(
        vm, IHpSettingsVm::cHsSourceProperty, [this, &vm] { m_hsSources->SetSelected<int>(vm.HsSource()); },
        m_hsSources, &Vt::Controls::RadioGroup::SelectedItemChanged,
        [this, &vm] { vm.SetHsSource(static_cast<std::uint8_t>(m_hsSources->SelectedItem().toInt())); });
    b.OneWay(vm, IHpSettingsVm::cHsVolumeProperty, [this, &vm] { m_hsVolume->SetValue(vm.HsVolume()); });
    // A click on the box has two effects: the earlier connection moves the groups, and this
    // binding passes the new state to the view model.
    b.TwoWay(
        vm, IHpSettingsVm::cIsHpSwappedProperty, [this, &vm] { m_swap->setChecked(vm.IsHpSwapped()); },
        m_swap, &QCheckBox::toggled, [this, &vm] { vm.SetIsHpSwapped(m_swap->isChecked()); });
    b.TwoWay(
        vm, IHpSettingsVm::cIsHpSwapLockedProperty,
        [this, &vm] { m_swapLock->setChecked(vm.IsHpSwapLocked()); }, m_swapLock, &QCheckBox::toggled,
        [this, &vm] { vm.SetIsHpSwapLocked(m_swapLock->isChecked()); });
    b.TwoWay(
        vm, IHpSettingsVm::cHpSourceProperty, [this, &vm] { m_hpSources->SetSelected<int>(vm.HpSource()); },
        m_hpSources, &Vt::Controls::RadioGroup::SelectedItemChanged,
        [this, &vm] { vm.SetHpSource(static_cast<std::uint8_t>(m_hpSources->SelectedItem().toInt())); });
    b.OneWay(vm, IHpSettingsVm::cHpVolumeProperty, [this, &vm] { m_hpVolume->SetValue(vm.HpVolume()); });
}

// Placed here because unique_ptr needs the complete Bindings type, which the header need not
// include.
HpSettings::~HpSettings() = default;

// Builds one group and hands its buttons and pot back through the reference parameters. It reads
// m_viewModel, so that member must be set before the call. Both groups list the same source names.
QWidget* HpSettings::Group(const QString& title, const char* name, Vt::Controls::RadioGroup*& sources,
                           Vt::Controls::PotControl*& volume)
{
    auto* group = new QWidget;
    group->setObjectName(QLatin1String(name));
    auto* column = new QVBoxLayout(group);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(4);
    auto* label = new QLabel(title, group);
    label->setMinimumWidth(label->fontMetrics().horizontalAdvance(title) + 2);
    ViewUtils::SetForeground(*label, PanelParts::ThemeBrush("brushTextDim"));
    column->addWidget(label);
    sources = new Vt::Controls::RadioGroup(group);
    // Both groups use the same inner object names, sources and volume; only the group's own name
    // tells them apart in a lookup.
    sources->setObjectName(QStringLiteral("sources"));
    const auto names = m_viewModel.SourceNames();
    for (std::size_t i = 0; i < names.size(); ++i)
    {
        QRadioButton* radio =
            sources->AddRadio(Vt::Controls::Utils::PlainButtonText(ViewUtils::ToQString(names[i])),
                              QVariant(static_cast<int>(i)));
        // The minimum width only grows, ending at the widest button plus 12. Size hints of 80, 110
        // and 95 give 92, then 122, then 122 again.
        sources->setMinimumWidth(std::max(sources->minimumWidth(), radio->sizeHint().width() + 12));
    }
    column->addWidget(sources);
    // Both groups pass the same 0 here, so it cannot tell the pots apart; their separate
    // subscriptions do that.
    volume = PanelParts::VolumePot(0, group);
    volume->setObjectName(QStringLiteral("volume"));
    column->addWidget(volume, 0, Qt::AlignHCenter);
    column->addStretch(1);
    return group;
}

// Taking a widget out of a layout neither deletes it nor fails when it is not there, so the first
// call from the constructor works like later ones. Both groups leave before either is placed
// again, so they never share a cell on the way. With swapped true, the headphones go right and the
// headset left.
void HpSettings::PlaceGroups(bool swapped)
{
    m_grid->removeWidget(m_hpPanel);
    m_grid->removeWidget(m_hsPanel);
    m_grid->addWidget(m_hpPanel, 0, swapped ? cRightColumn : cLeftColumn);
    m_grid->addWidget(m_hsPanel, 0, swapped ? cLeftColumn : cRightColumn);
}

// Looks the column up in the grid itself, so the answer reflects the actual placement and not the
// state of the swap box.
int HpSettings::ColumnOf(const QWidget& group) const
{
    int row = 0, column = 0, rowSpan = 0, columnSpan = 0;
    const int index = m_grid->indexOf(&group);
    // indexOf gives -1 for a widget the grid does not hold, and the caller gets -1 as well, which
    // is no valid column.
    if (index < 0)
        return -1;
    // Qt fills all four values through pointers, though only the column is wanted.
    m_grid->getItemPosition(index, &row, &column, &rowSpan, &columnSpan);
    return column;
}

} // namespace Devices::HalvekFamily::Views::Operation
