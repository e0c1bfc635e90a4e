/*
 * Keeps the list's selection and the view model's bus in step. Changes from the view model refill
 * the rows or move the selection while m_updating is set, and the selection handler returns early
 * as long as it is, so these moves are not mistaken for a pick and sent back.
 */
#include "devices/solvanecommon/views/mixer/BusSelector.h"

#include "vt/controls/Bindings.h"
#include "vt/device/views/BusTypeToGeometryConverter.h"

#include <QScopedValueRollback>
#include <QVBoxLayout>

namespace Devices::SolvaneCommon::Views::Mixer
{

namespace
{

// A bus type outside the shape table gets an empty path. The cast turns a negative value into a
// very large one, so a single comparison covers both ends. The converter is made on the first call
// and shared from then on.
QPainterPath BusShape(const ViewModels::Mixer::IBusItemVm& item)
{
    static const Vt::Device::BusTypeToGeometryConverter s_converter;
    if (static_cast<std::size_t>(item.BusType()) >= Vt::Device::BusTypeToGeometryConverter::cShapes.size())
        return {};
    return s_converter.Geometry(item.BusType());
}

} // namespace

BusSelector::BusSelector(QWidget* parent)
    : QWidget(parent), m_list(new SelectorList("brushOutput", this)), m_rows(*m_list, &BusShape)
{
    setObjectName(QStringLiteral("busSelector"));
    m_list->setObjectName(QStringLiteral("busList"));
    m_list->setSelectionMode(QAbstractItemView::SingleSelection);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_list);
    connect(m_list, &QListWidget::itemSelectionChanged, this,
            [this]
            {
                if (m_updating || !m_viewModel || !m_bindings || !m_bindings->IsLoaded())
                    return;
                const int row = m_list->currentRow();
                const auto selected = m_list->selectedItems();
                // A cleared selection is not passed on, so the view model keeps its bus.
                if (selected.isEmpty() || row < 0 || static_cast<std::size_t>(row) >= m_rows.Items().size())
                    return;
                m_viewModel->SetSelectedBus(
                    m_rows.Items()[static_cast<std::size_t>(m_list->row(selected.first()))]);
            });
}

BusSelector::~BusSelector() = default;

void BusSelector::SetViewModel(ViewModels::Mixer::IBusSelectorVm* viewModel)
{
    if (viewModel == m_viewModel)
        return;
    m_viewModel = viewModel;
    // The subscription and the bindings of the old view model end before its rows are cleared, so
    // nothing refills the list in between.
    m_busesSubscription.Unsubscribe();
    m_bindings.reset();
    {
        const QScopedValueRollback guard(m_updating, true);
        m_rows.Clear();
    }
    if (!m_viewModel)
        return;
    m_bindings = std::make_unique<Vt::Controls::Bindings>(*this);
    m_bindings->OneTime([this] { Refill(); });
    m_bindings->OneWay(*m_viewModel, m_viewModel->cSelectedBusProperty, [this] { ShowSelected(); });
    m_busesSubscription = m_viewModel->Buses().CollectionChanged().Subscribe(
        [this](const Vt::Lib::CollectionChange&)
        {
            // A change before loading can be skipped, since the one-time step above reads the
            // whole collection.
            if (m_bindings->IsLoaded())
                Refill();
        });
    if (isVisible())
        m_bindings->Load();
}

void BusSelector::Refill()
{
    // Refilling loses the list's selection, so it is set again from the view model under the same
    // guard.
    const QScopedValueRollback guard(m_updating, true);
    m_rows.Fill(m_viewModel->Buses());
    ShowSelected();
}

void BusSelector::ShowSelected()
{
    // The guard puts back the value it found: called from Refill, the flag stays set on return;
    // called from the binding, it drops to false.
    const QScopedValueRollback guard(m_updating, true);
    const auto selected = m_viewModel->SelectedBus();
    const int row = m_rows.RowOf(selected.get());
    if (row < 0)
        m_list->clearSelection();
    else
        m_list->setCurrentRow(row, QItemSelectionModel::ClearAndSelect);
}

} // namespace Devices::SolvaneCommon::Views::Mixer
