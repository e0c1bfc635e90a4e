/*
 * Shows how many network interfaces there are, lets the user choose between all of them and a
 * chosen pair, and gives the details of both chosen ones. The combo boxes mirror the view model's
 * interface collection by position, so an index in a box is an index in the collection. A user's
 * pick goes from index to entry to the view model; the way back, ShowSelection, looks up the
 * entry's index. Changes made by the code to the lists run with the boxes' signals blocked, so
 * they are not taken for picks.
 */
#include "vt/devicescontrol/views/NetworkSettings.h"

#include "vt/controls/RadioGroup.h"
#include "vt/controls/ViewConverters.h"
#include "vt/lib/BoolToTextConverter.h"
#include "vt/lib/Conversions.h"
#include "vt/lib/GreaterThanToVisibilityConverter.h"
#include "vt/network/NetworkInterfaces.h"

#include <QComboBox>
#include <QFormLayout>
#include <QLabel>
#include <QShowEvent>
#include <QSignalBlocker>
#include <QVBoxLayout>

#include <algorithm>

namespace Vt::DevicesControl::Views
{

using Controls::ViewConverters;
using Network::InterfaceSelectionMode;

namespace
{

QString Text(const std::string& text)
{
    return QString::fromStdString(text);
}

} // namespace

NetworkSettings::NetworkSettings(std::shared_ptr<ViewModels::INetworkSettingsVm> viewModel, QWidget* parent)
    : QWidget(parent), m_viewModel(std::move(viewModel))
{
    setObjectName(QStringLiteral("networkSettings"));
    auto* layout = new QVBoxLayout(this);

    m_countText = new QLabel;
    m_countText->setObjectName(QStringLiteral("countText"));
    layout->addWidget(m_countText);

    m_modeGroup = new Controls::RadioGroup;
    m_modeGroup->setObjectName(QStringLiteral("modeGroup"));
    m_modeGroup->AddRadio(tr("All compatible interfaces"), QVariant::fromValue(InterfaceSelectionMode::All));
    m_modeGroup->AddRadio(tr("Primary and secondary interface"),
                          QVariant::fromValue(InterfaceSelectionMode::Selected));
    layout->addWidget(m_modeGroup);

    m_choicePanel = new QWidget;
    m_choicePanel->setObjectName(QStringLiteral("choicePanel"));
    auto* choiceLayout = new QVBoxLayout(m_choicePanel);
    choiceLayout->setContentsMargins(0, 0, 0, 0);
    ViewModels::INetworkSettingsVm& vm = *m_viewModel;
    // MakeChoice binds lambdas to references into this vector, so it must not reallocate. Room for
    // two covers the two calls below; a further choice needs a larger reserve.
    m_choices.reserve(2);
    // The box is given as null because MakeChoice creates it; the two functions read and store the
    // selection for this side.
    choiceLayout->addWidget(MakeChoice(tr("Primary network"), "primary",
                                       {nullptr, [&vm] { return vm.PrimarySelection(); },
                                        [&vm](Entry e) { vm.SetPrimarySelection(std::move(e)); }},
                                       vm.PrimaryInterfaceVm()));
    choiceLayout->addWidget(MakeChoice(tr("Secondary network"), "secondary",
                                       {nullptr, [&vm] { return vm.SecondarySelection(); },
                                        [&vm](Entry e) { vm.SetSecondarySelection(std::move(e)); }},
                                       vm.SecondaryInterfaceVm()));
    layout->addWidget(m_choicePanel);
    layout->addStretch(1);

    // Comes after both choices exist, because it fills the boxes found in m_choices. The
    // subscription that follows keeps them in step with the collection.
    FillLists();
    m_listSubscription = vm.NetworkInterfaces().CollectionChanged().Subscribe(
        [this](const Lib::CollectionChange& change) { List_CollectionChanged(change); });

    m_bindings.OneWay(vm, vm.cNumberOfInterfacesProperty,
                      [this]
                      { m_countText->setText(NumberOfInterfacesText(m_viewModel->NumberOfInterfaces())); });
    m_bindings.TwoWay(
        vm, vm.cInterfaceSelectionModeProperty,
        [this] { m_modeGroup->SetSelected(m_viewModel->InterfaceSelectionMode()); }, m_modeGroup,
        &Controls::RadioGroup::SelectedItemChanged,
        [this]
        {
            const QVariant item = m_modeGroup->SelectedItem();
            // The type is checked because the selected item may hold no mode, for instance when
            // nothing is selected; the view model then keeps the mode it has.
            if (item.metaType() == QMetaType::fromType<InterfaceSelectionMode>())
                m_viewModel->SetInterfaceSelectionMode(item.value<InterfaceSelectionMode>());
        });
    // A second binding on the same property: the two interface choices are of use only in the
    // Selected mode and are hidden in the other.
    m_bindings.OneWay(vm, vm.cInterfaceSelectionModeProperty,
                      [this]
                      {
                          ViewConverters::ApplyVisibility(
                              *m_choicePanel, Lib::VisibleWhen(m_viewModel->InterfaceSelectionMode() ==
                                                               InterfaceSelectionMode::Selected));
                      });
}

// A page destroyed while it is shown still reports its unloading, so that each OnViewLoaded is
// matched by one OnViewUnloaded.
NetworkSettings::~NetworkSettings()
{
    if (m_isLoaded)
        m_viewModel->OnViewUnloaded();
}

// Builds the caption, the box and the detail rows for one side, and binds them. The name serves as
// prefix of the object names and also picks the selection property: exactly "primary" takes the
// primary one, anything else the secondary. The details object is captured by reference and must
// live as long as the bindings.
QWidget* NetworkSettings::MakeChoice(const QString& caption, const char* name, Choice choice,
                                     const ViewModels::INetworkInterfaceVm& details)
{
    const QString prefix = QString::fromLatin1(name);
    auto* panel = new QWidget;
    auto* layout = new QVBoxLayout(panel);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(new QLabel(caption));

    choice.list = new QComboBox;
    choice.list->setObjectName(prefix + QStringLiteral("List"));
    layout->addWidget(choice.list);

    auto* detailPanel = new QWidget;
    detailPanel->setObjectName(prefix + QStringLiteral("Details"));
    auto* form = new QFormLayout(detailPanel);
    const auto addField = [&](const QString& label, const QString& field)
    {
        auto* value = new QLabel;
        value->setObjectName(prefix + field);
        form->addRow(label, value);
        return value;
    };
    QLabel* description = addField(tr("Adapter"), QStringLiteral("Description"));
    QLabel* speed = addField(tr("Speed"), QStringLiteral("Speed"));
    QLabel* state = addField(tr("State"), QStringLiteral("State"));
    QLabel* address = addField(tr("Address"), QStringLiteral("Address"));
    layout->addWidget(detailPanel);

    // Stored only after the box has been set, since the vector takes a copy. The lambdas below use
    // the stored element, not the parameter, which ends with this call.
    m_choices.push_back(choice);
    const Choice& bound = m_choices.back();
    const std::string selectionName = prefix == QStringLiteral("primary")
                                          ? m_viewModel->cPrimarySelectionProperty
                                          : m_viewModel->cSecondarySelectionProperty;
    m_bindings.TwoWay(
        *m_viewModel, selectionName, [this, &bound] { ShowSelection(bound); }, bound.list,
        &QComboBox::currentIndexChanged,
        [this, &bound]
        {
            const int index = bound.list->currentIndex();
            const auto& items = m_viewModel->NetworkInterfaces().Items();
            // An index outside the collection becomes a null entry, meaning no selection. With
            // three interfaces, index 2 gives the last one, while -1, a box with nothing selected,
            // gives null.
            bound.choose(index >= 0 && static_cast<std::size_t>(index) < items.size()
                             ? items[static_cast<std::size_t>(index)]
                             : nullptr);
        });

    // The details are shown for an interface index above -1, so 0 counts as a real interface and
    // -1 hides the whole panel.
    m_bindings.OneWay(details, details.cIfIndexProperty,
                      [detailPanel, &details]
                      {
                          ViewConverters::ApplyVisibility(
                              *detailPanel,
                              Lib::GreaterThanToVisibilityConverter::Convert(details.IfIndex(), -1));
                      });
    m_bindings.OneWay(details, details.cDescriptionProperty,
                      [description, &details] { description->setText(Text(details.Description())); });
    m_bindings.OneWay(details, details.cSpeedProperty,
                      [speed, &details] { speed->setText(Text(details.Speed())); });
    m_bindings.OneWay(
        details, details.cIsUpProperty,
        [form, speed, state, &details]
        {
            const bool isUp = details.IsUp();
            // An interface that is down has its speed row hidden, label included; the state row
            // stays and tells why.
            form->setRowVisible(speed, isUp);
            state->setText(Text(Lib::BoolToTextConverter::Convert(isUp, "Operational:Unplugged")));
            QPalette palette = state->palette();
            palette.setBrush(
                QPalette::WindowText,
                ViewConverters::BoolToResource(isUp, "brushGreen:brushTextDead").value<QBrush>());
            state->setPalette(palette);
        });
    m_bindings.OneWay(details, details.cIPAddressProperty,
                      [address, &details] { address->setText(IpAddressText(details.IPAddress())); });
    return panel;
}

// The no-address value gives an empty text instead of being written out as if it were an address.
QString NetworkSettings::IpAddressText(std::uint32_t addressBe)
{
    if (addressBe == Network::NetworkInterfaces::cNoAddress)
        return {};
    return Text(Lib::Conversions::ToIpStringBe(addressBe));
}

// Zero and one have wordings of their own; other counts are put into the text, so 3 gives "3
// network interfaces".
QString NetworkSettings::NumberOfInterfacesText(std::size_t count)
{
    if (count == 0)
        return tr("No compatible network interfaces");
    if (count == 1)
        return tr("1 network interface");
    return tr("%1 network interfaces").arg(count);
}

void NetworkSettings::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    // A minimised window is still loaded: only a real show counts.
    if (!event->spontaneous() && !m_isLoaded)
    {
        m_isLoaded = true;
        m_viewModel->OnViewLoaded();
    }
}

// The flag is cleared before the view model is told, so neither a second hide nor the destructor
// reports the unloading again.
void NetworkSettings::hideEvent(QHideEvent* event)
{
    QWidget::hideEvent(event);
    if (!event->spontaneous() && m_isLoaded)
    {
        m_isLoaded = false;
        m_viewModel->OnViewUnloaded();
    }
}

void NetworkSettings::FillLists()
{
    for (const Choice& choice : m_choices)
    {
        // Without the blocker the refill would change the user's choice: clear() drops the index
        // to -1, which would store a null entry, and the first item added to an empty box becomes
        // current, which would store the first interface.
        const QSignalBlocker blocker(choice.list);
        choice.list->clear();
        for (const auto& entry : m_viewModel->NetworkInterfaces().Items())
            choice.list->addItem(Text(entry->Name()));
        ShowSelection(choice);
    }
}

// Finds the selected entry in the collection and sets its position in the box. A selection that is
// null or no longer in the collection gives -1, which shows an empty box.
void NetworkSettings::ShowSelection(const Choice& choice)
{
    const auto& items = m_viewModel->NetworkInterfaces().Items();
    const auto it = std::find(items.begin(), items.end(), choice.selection());
    // Blockers nest: this one restores the state it found, so signals stay blocked when a caller
    // holds a blocker of its own.
    const QSignalBlocker blocker(choice.list);
    choice.list->setCurrentIndex(it == items.end() ? -1 : static_cast<int>(it - items.begin()));
}

void NetworkSettings::List_CollectionChanged(const Lib::CollectionChange& change)
{
    // The lists mirror the collection by position; the view model has already moved a choice
    // off an entry that goes, so no change here is the user's choice.
    const auto& items = m_viewModel->NetworkInterfaces().Items();
    for (const Choice& choice : m_choices)
    {
        const QSignalBlocker blocker(choice.list);
        const int index = static_cast<int>(change.index);
        // An entry added at index 1 is inserted at row 1 of both boxes. An Add whose index lies
        // outside the collection falls through to the full refill, as do the other kinds of
        // change.
        if (change.kind == Lib::CollectionChange::Kind::Add && change.index < items.size())
            choice.list->insertItem(index, Text(items[change.index]->Name()));
        else if (change.kind == Lib::CollectionChange::Kind::Remove)
            choice.list->removeItem(index);
        else
        {
            FillLists();
            // FillLists has already redone every box along with its selection, so going on with
            // the loop would only repeat the work.
            return;
        }
        // Inserting or removing a row can move the box's current index, so the selection is looked
        // up again by entry.
        ShowSelection(choice);
    }
}

} // namespace Vt::DevicesControl::Views
