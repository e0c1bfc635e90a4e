/*
 * Keeps a multi-selection list and an input selector view model in step in both directions.
 * SetViewModel subscribes to the view model and has Refill build the rows and their selection; a
 * collection change runs Refill again. A click reaches OnListSelectionChanged, which passes item
 * indexes on, while OnSelectedChanged brings the view model's own selections back to the rows.
 * Code that alters the list holds m_updating, so that the list's signal is not taken for the
 * user's.
 */
#include "devices/solvanecommon/views/mixer/InputSelector.h"

#include "vt/device/views/InputTypeToGeometryConverter.h"

#include <QItemSelectionModel>
#include <QScopedValueRollback>
#include <QVBoxLayout>

namespace Devices::SolvaneCommon::Views::Mixer
{

namespace
{

QPainterPath InputShape(const ViewModels::Mixer::IInputItemVm& item)
{
    static const Vt::Device::InputTypeToGeometryConverter s_converter;
    // A type past the end of cShapes gives an empty path, so its row has a blank icon; the
    // converter is not asked for it.
    if (static_cast<std::size_t>(item.Type()) >= Vt::Device::InputTypeToGeometryConverter::cShapes.size())
        return {};
    return s_converter.Geometry(item.Type());
}

} // namespace

InputSelector::InputSelector(QWidget* parent)
    : QWidget(parent), m_list(new SelectorList("brushInput", this)), m_rows(*m_list, &InputShape)
{
    setObjectName(QStringLiteral("inputSelector"));
    m_list->setObjectName(QStringLiteral("list"));
    m_list->setSelectionMode(QAbstractItemView::MultiSelection);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_list);
    connect(m_list->selectionModel(), &QItemSelectionModel::selectionChanged, this,
            &InputSelector::OnListSelectionChanged);
}

InputSelector::~InputSelector() = default;

void InputSelector::SetViewModel(ViewModels::Mixer::IInputSelectorVm* viewModel)
{
    if (viewModel == m_viewModel)
        return;
    m_viewModel = viewModel;
    m_inputsSubscription.Unsubscribe();
    m_selectedSubscription.Unsubscribe();
    {
        // m_viewModel already names the new view model here, so a selection change raised by the
        // clearing must be kept from it.
        const QScopedValueRollback guard(m_updating, true);
        m_rows.Clear();
    }
    if (!m_viewModel)
        return;
    m_selectedSubscription = m_viewModel->OnSelectedChanged().Subscribe(
        [this](std::shared_ptr<ViewModels::Mixer::IInputItemVm> item) { OnSelectedChanged(item); });
    m_inputsSubscription = m_viewModel->Inputs().CollectionChanged().Subscribe(
        [this](const Vt::Lib::CollectionChange&) { Refill(); });
    Refill();
}

void InputSelector::Refill()
{
    // Fill clears the list and with it the selection, so the selection is set again from the
    // items, row i from item i. Without the guard each setSelected would come back as a user's
    // selection.
    const QScopedValueRollback guard(m_updating, true);
    m_rows.Fill(m_viewModel->Inputs());
    const auto& items = m_rows.Items();
    for (std::size_t i = 0; i < items.size(); ++i)
        m_list->item(static_cast<int>(i))->setSelected(items[i]->IsSelected());
}

void InputSelector::OnListSelectionChanged(const QItemSelection& added, const QItemSelection& removed)
{
    if (m_updating || !m_viewModel)
        return;
    // Copies first: a selection the view model makes may refill the rows.
    std::vector<std::uint32_t> deselect;
    std::vector<std::uint32_t> select;
    const auto& items = m_rows.Items();
    // The view model is told an item's own Index(), which need not be its row. With row 2 removed
    // and row 5 added, items[2]->Index() is deselected first, then items[5]->Index() is selected.
    for (const QModelIndex& index : removed.indexes())
        if (static_cast<std::size_t>(index.row()) < items.size())
            deselect.push_back(items[static_cast<std::size_t>(index.row())]->Index());
    for (const QModelIndex& index : added.indexes())
        if (static_cast<std::size_t>(index.row()) < items.size())
            select.push_back(items[static_cast<std::size_t>(index.row())]->Index());
    for (const std::uint32_t index : deselect)
        m_viewModel->Deselect(index);
    for (const std::uint32_t index : select)
        m_viewModel->Select(index);
}

void InputSelector::OnSelectedChanged(const std::shared_ptr<ViewModels::Mixer::IInputItemVm>& item)
{
    if (!item)
        return;
    // Rows are found by the item's address; an item that has no row gives -1 and is left alone.
    const int row = m_rows.RowOf(item.get());
    if (row < 0)
        return;
    // Mirrored only: the view model made this selection itself.
    const QScopedValueRollback guard(m_updating, true);
    QListWidgetItem* listItem = m_list->item(row);
    if (listItem->isSelected() != item->IsSelected())
        listItem->setSelected(item->IsSelected());
}

} // namespace Devices::SolvaneCommon::Views::Mixer
