/*
 * Offers the view model's meter points as a list, with two radio groups to choose their kind and
 * direction. Those choices go to the view model; when its collection of points changes, Refill
 * rebuilds the rows. Rows and m_points run in parallel, so a row number serves as the index into
 * both, in the click handler as well as in the subscriptions to the points. A click asks the view
 * model for a point, and the bold mark follows when the points report their selection.
 */
#include "devices/orvik/views/operation/MeterSelector.h"

#include "devices/solvanecommon/views/mixer/SelectorList.h"
#include "vt/controls/Bindings.h"
#include "vt/controls/RadioGroup.h"
#include "vt/device/views/ChannelTypeToGeometryConverter.h"
#include "vt/device/views/ViewUtils.h"

#include <QHBoxLayout>
#include <QShowEvent>
#include <QToolButton>
#include <QVBoxLayout>

namespace Devices::Orvik::Views::Operation
{

using Vt::Device::Types::ChannelType;
using Vt::Device::Types::IoDirection;
using Vt::Device::Types::IoKind;
using Vt::Device::Views::ViewUtils;

namespace
{

QPainterPath ShapeOf(ChannelType type)
{
    // Built on first use and shared by later calls. A type outside the shape table gives an empty
    // path.
    static const Vt::Device::ChannelTypeToGeometryConverter converter;
    if (static_cast<std::size_t>(type) >= Vt::Device::ChannelTypeToGeometryConverter::cShapes.size())
        return {};
    return converter.Geometry(type);
}

// The enum travels as an int: the radios carry this tag, SetSelectedItem is given the same form,
// and the cast on toInt turns it back.
QVariant Tag(IoKind kind)
{
    return QVariant(static_cast<int>(kind));
}

QVariant Tag(IoDirection direction)
{
    return QVariant(static_cast<int>(direction));
}

} // namespace

MeterSelector::MeterSelector(ViewModels::Operation::IFunctionVm& functionVm, QWidget* parent)
    : ControlPanel(parent), m_functionVm(functionVm), m_meterSelectorVm(functionVm.MeterSelectorVm()),
      m_close(new QToolButton), m_kind(new Vt::Controls::RadioGroup),
      m_direction(new Vt::Controls::RadioGroup),
      m_list(new SolvaneCommon::Views::Mixer::SelectorList("brushOutput"))
{
    setObjectName(QStringLiteral("meterSelector"));
    m_kind->setObjectName(QStringLiteral("kind"));
    m_direction->setObjectName(QStringLiteral("direction"));
    m_list->setObjectName(QStringLiteral("sources"));
    SetCaption(QStringLiteral("Meter Source"));
    SetMinCaptionHeight(24);
    SetHeaderMargin(QMargins(4, 0, 4, 0));
    ViewUtils::SetUpHeaderButton(*m_close, "buttonClose", QString(QChar(0x2715)), QStringLiteral("Close"));
    AddButton(m_close);
    m_kind->AddRadio(QStringLiteral("Local"), Tag(IoKind::Local));
    m_kind->AddRadio(QStringLiteral("Dante"), Tag(IoKind::Dante));
    m_direction->AddRadio(QStringLiteral("Inputs"), Tag(IoDirection::In));
    m_direction->AddRadio(QStringLiteral("Outputs"), Tag(IoDirection::Out));
    m_list->setMinimumSize(170, 300);

    auto* content = new QWidget;
    auto* column = new QVBoxLayout(content);
    column->setContentsMargins(6, 6, 6, 6);
    column->setSpacing(6);
    auto* choices = new QHBoxLayout;
    choices->setSpacing(16);
    choices->addWidget(m_kind);
    choices->addWidget(m_direction);
    choices->addStretch(1);
    column->addLayout(choices);
    column->addWidget(m_list, 1);
    SetContent(content);

    // The picker does not close itself: the function view model is told, and the page takes the
    // view down when the descriptor changes.
    connect(m_close, &QToolButton::clicked, this, [this] { m_functionVm.MeterSelectorClick(); });
    // Only a row the user clicks is asked for; rows marked from the device send nothing.
    connect(m_list, &QListWidget::itemClicked, this,
            [this](QListWidgetItem* item)
            {
                const int row = m_list->row(item);
                if (!m_updating && row >= 0 && static_cast<std::size_t>(row) < m_points.size())
                    m_meterSelectorVm.SetSelectedPoint(m_points[static_cast<std::size_t>(row)]);
            });
    m_pointsSubscription = m_meterSelectorVm.Points().CollectionChanged().Subscribe(
        [this](const Vt::Lib::CollectionChange&) { Refill(); });

    m_bindings = std::make_unique<Vt::Controls::Bindings>(*this);
    auto& vm = m_meterSelectorVm;
    m_bindings->TwoWay(
        vm, vm.cIoKindProperty, [this, &vm] { m_kind->SetSelectedItem(Tag(vm.IoKind())); }, m_kind,
        &Vt::Controls::RadioGroup::SelectedItemChanged,
        [this, &vm] { vm.SetIoKind(static_cast<IoKind>(m_kind->SelectedItem().toInt())); });
    m_bindings->TwoWay(
        vm, vm.cIoDirectionProperty, [this, &vm] { m_direction->SetSelectedItem(Tag(vm.IoDirection())); },
        m_direction, &Vt::Controls::RadioGroup::SelectedItemChanged,
        [this, &vm] { vm.SetIoDirection(static_cast<IoDirection>(m_direction->SelectedItem().toInt())); });
    m_bindings->OneWay(vm, vm.cSelectedPointProperty, [this] { MarkSelected(); });
    // Fills the list with the points already there, as the subscription reports only later
    // changes.
    Refill();
}

MeterSelector::~MeterSelector() = default;

void MeterSelector::showEvent(QShowEvent* event)
{
    ControlPanel::showEvent(event);
    // Refreshes when the picker is opened, not when its window is merely restored.
    if (!event->spontaneous())
        m_meterSelectorVm.Refresh();
}

void MeterSelector::Refill()
{
    m_updating = true;
    // Dropped before the points are replaced, because the handlers hold row numbers that belong to
    // the old list.
    m_pointSubscriptions.clear();
    m_list->clear();
    m_points = m_meterSelectorVm.Points().Items();
    for (std::size_t i = 0; i < m_points.size(); ++i)
    {
        // Giving the list as parent appends the item, so ShowRow can already find it as row i.
        auto* item = new QListWidgetItem(ViewUtils::ToQString(m_points[i]->ChannelName()), m_list);
        item->setData(Qt::UserRole, m_points[i]->MeterIndex());
        ShowRow(i);
        m_pointSubscriptions.push_back(m_points[i]->PropertyChanged().Subscribe(
            [this, i](std::string_view name)
            {
                // An empty name is treated as a change of the selection as well.
                if (name.empty() || name == ViewModels::Operation::IMeterPoint::cIsSelectedProperty)
                {
                    ShowRow(i);
                    MarkSelected();
                }
            }));
    }
    m_updating = false;
    MarkSelected();
}

void MeterSelector::ShowRow(std::size_t row)
{
    QListWidgetItem* item = m_list->item(static_cast<int>(row));
    if (!item)
        return;
    const auto& point = *m_points[row];
    item->setIcon(m_list->Icon(ShapeOf(point.ChannelType()), point.IsSelected()));
    QFont font = m_list->font();
    font.setBold(point.IsSelected());
    item->setFont(font);
}

// Makes the selected point's row the current one and scrolls to it. If several points report
// themselves selected the last wins: with rows 2 and 5 marked, row 5 becomes current. With none,
// row stays -1 and the selection is cleared.
void MeterSelector::MarkSelected()
{
    m_updating = true;
    int row = -1;
    for (std::size_t i = 0; i < m_points.size(); ++i)
        if (m_points[i]->IsSelected())
            row = static_cast<int>(i);
    // Keeps the list from emitting signals of its own while the row is moved by code.
    const QSignalBlocker blocker(m_list);
    m_list->setCurrentRow(row);
    if (row < 0)
        m_list->clearSelection();
    else
        m_list->scrollToItem(m_list->item(row));
    m_updating = false;
}

} // namespace Devices::Orvik::Views::Operation
