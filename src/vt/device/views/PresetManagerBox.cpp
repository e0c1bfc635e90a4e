/*
 * Shows the view model's preset collection as a multi-select list and turns clicks into calls on
 * the view model, the file picker and the navigator. A CollectionChanged subscription keeps the
 * list widget and m_rows in step, row for row, and the other methods rely on this when they turn a
 * list row into a preset. Deleting and exporting take two steps: the selected presets are marked,
 * then the view model handles what is marked. The delete, export and import handlers are
 * coroutines that may resume after the box is gone, so they test a QPointer before touching its
 * widgets.
 */
#include "vt/device/views/PresetManagerBox.h"

#include "vt/device/viewmodels/NavigateTo.h"
#include "vt/device/views/Flyout.h"
#include "vt/device/views/ViewUtils.h"
#include "vt/lib/BoolToTextConverter.h"
#include "vt/lib/NonNegativeToBoolConverter.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QMouseEvent>
#include <QPointer>
#include <QPushButton>
#include <QShowEvent>
#include <QVBoxLayout>

namespace Vt::Device::Views
{

using PresetVmPtr = ViewModels::IPresetsVm::PresetVmPtr;

// One list row: its view model, the widgets of its template and the row's own binding.
struct PresetManagerBox::Row
{
    // May be null: the row then has an empty name and an outline star, and SelectedRows leaves it
    // out.
    PresetVmPtr presetVm;
    // The list widget owns this once setItemWidget has taken it, and both labels are its children,
    // so Row deletes none of the three.
    QWidget* view = nullptr;
    QLabel* star = nullptr;
    QLabel* name = nullptr;
    // Kept in the row because the handler holds a raw pointer to this Row and must not outlive it.
    Lib::Subscription isFavourite;
};

PresetManagerBox::PresetManagerBox(ViewModels::IPresetsVm& viewModel, ViewModels::IControlPanelVm& navigator,
                                   std::shared_ptr<Platform::IFilePicker> filePicker, QWidget* parent)
    : QWidget(parent), m_viewModel(viewModel), m_navigator(navigator), m_filePicker(std::move(filePicker)),
      m_listView(new QListWidget(this)), m_message(new QLabel(this)), m_flyout(new Flyout(this)),
      m_buttonImport(new QPushButton(QStringLiteral("Import..."), this)),
      m_buttonExport(new QPushButton(QStringLiteral("Export..."), this)),
      m_buttonDelete(new QPushButton(QStringLiteral("Delete"), this)),
      m_buttonFavour(new QPushButton(QStringLiteral("Favourite"), this)),
      m_buttonBack(new QPushButton(QStringLiteral("Back"), this))
{
    setObjectName(QStringLiteral("presetManagerBox"));
    setMinimumHeight(300);
    m_listView->setObjectName(QStringLiteral("listView"));
    m_message->setObjectName(QStringLiteral("message"));
    m_buttonImport->setObjectName(QStringLiteral("buttonImport"));
    m_buttonExport->setObjectName(QStringLiteral("buttonExport"));
    m_buttonDelete->setObjectName(QStringLiteral("buttonDelete"));
    m_buttonFavour->setObjectName(QStringLiteral("buttonFavour"));
    m_buttonBack->setObjectName(QStringLiteral("buttonBack"));
    m_listView->setSelectionMode(QAbstractItemView::ExtendedSelection);
    m_message->setWordWrap(true);
    // Both halves of the pair name the same brush, so the message has the fault colour whichever
    // half the flag picks.
    ViewUtils::SetForeground(*m_message, ViewUtils::BoolToBrush(true, "brushTextFault:brushTextFault"));
    m_flyout->SetConfirmation(
        QStringLiteral("Delete the selected presets? They are gone for every device of this product."),
        QString(), QStringLiteral("Delete"));

    auto* fileButtons = new QHBoxLayout;
    fileButtons->setSpacing(6);
    fileButtons->addWidget(m_buttonImport);
    fileButtons->addWidget(m_buttonExport);
    fileButtons->addStretch(1);
    fileButtons->addWidget(m_buttonBack);
    auto* rowButtons = new QHBoxLayout;
    rowButtons->setSpacing(6);
    rowButtons->addWidget(m_buttonFavour);
    rowButtons->addStretch(1);
    rowButtons->addWidget(m_buttonDelete);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 4, 0, 0);
    layout->setSpacing(6);
    layout->addWidget(m_listView, 1);
    layout->addLayout(rowButtons);
    layout->addLayout(fileButtons);
    layout->addWidget(m_message);

    connect(m_listView, &QListWidget::itemSelectionChanged, this, [this] { ListView_SelectionChanged(); });
    connect(m_buttonImport, &QPushButton::clicked, this, [this] { Import_Click(); });
    connect(m_buttonExport, &QPushButton::clicked, this, [this] { Export_Click(); });
    connect(m_buttonFavour, &QPushButton::clicked, this, [this] { Favour_Click(); });
    // Only opens the confirmation; deleting starts from the flyout's own button.
    connect(m_buttonDelete, &QPushButton::clicked, this, [this] { m_flyout->ShowAt(*m_buttonDelete); });
    connect(m_flyout->Button(), &QPushButton::clicked, this, [this] { Delete_Clicked(); });
    connect(m_buttonBack, &QPushButton::clicked, this,
            [this]
            {
                // The same target is tested and then executed, so a step back that the command
                // refuses makes the click do nothing.
                const std::any target = ViewModels::NavigateTo::Previous;
                if (m_navigator.CmdNavigate().CanExecute(target))
                    m_navigator.CmdNavigate().Execute(target);
            });

    const auto& presetVms = m_viewModel.PresetVms();
    // Repeats every change of the collection at the same index in the list widget and in m_rows.
    // The captured reference belongs to the view model, which outlives the box.
    m_presetVms = presetVms.CollectionChanged().Subscribe(
        [this, &presetVms](const Lib::CollectionChange& change)
        {
            const int index = static_cast<int>(change.index);
            switch (change.kind)
            {
            case Lib::CollectionChange::Kind::Add:
                InsertRow(index, presetVms.At(change.index));
                break;
            case Lib::CollectionChange::Kind::Remove:
                if (index < static_cast<int>(m_rows.size()))
                {
                    // takeItem hands the item over to the caller, so it has to be deleted here.
                    delete m_listView->takeItem(index);
                    // Removing index 1 from A, B, C must leave A, C in both places; otherwise
                    // later clicks would act on the wrong preset.
                    m_rows.erase(m_rows.begin() + index);
                }
                break;
            case Lib::CollectionChange::Kind::Reset:
                FillList();
                break;
            }
        });
    // Also gives the selection buttons their first state: Qt creates them enabled, and the empty
    // selection disables them.
    FillList();
}

// A box deleted while shown gets no hideEvent of its own class any more, so the view model is told
// here. After a normal hide m_loaded is false and this does nothing.
PresetManagerBox::~PresetManagerBox()
{
    UserControl_Unloaded();
}

void PresetManagerBox::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    // Spontaneous events come from the window system, for example when the window is minimised or
    // restored. They do not count as loading or unloading.
    if (!event->spontaneous())
        UserControl_Loaded();
}

void PresetManagerBox::hideEvent(QHideEvent* event)
{
    QWidget::hideEvent(event);
    if (!event->spontaneous())
        UserControl_Unloaded();
}

// The flag pairs the calls: OnViewLoaded runs once per showing, and OnViewUnloaded only after it.
void PresetManagerBox::UserControl_Loaded()
{
    if (m_loaded)
        return;
    m_loaded = true;
    m_viewModel.OnViewLoaded();
}

void PresetManagerBox::UserControl_Unloaded()
{
    if (!m_loaded)
        return;
    m_loaded = false;
    m_viewModel.OnViewUnloaded();
}

// Rebuilds all rows, which loses the selection. The buttons are then updated explicitly, since no
// selection signal is certain to come, as with a list that was empty before.
void PresetManagerBox::FillList()
{
    m_listView->clear();
    m_rows.clear();
    const auto& presetVms = m_viewModel.PresetVms().Items();
    for (std::size_t i = 0; i < presetVms.size(); ++i)
        InsertRow(static_cast<int>(i), presetVms[i]);
    ListView_SelectionChanged();
}

void PresetManagerBox::InsertRow(int index, const PresetVmPtr& presetVm)
{
    auto row = std::make_unique<Row>();
    row->presetVm = presetVm;
    row->view = new QWidget;
    auto* layout = new QHBoxLayout(row->view);
    layout->setContentsMargins(6, 1, 6, 1);
    layout->setSpacing(8);
    row->star = new QLabel(row->view);
    row->star->setObjectName(QStringLiteral("star"));
    row->star->setCursor(Qt::PointingHandCursor);
    row->star->setToolTip(QStringLiteral("Favourite of this device"));
    QFont starFont = row->star->font();
    starFont.setPixelSize(15);
    row->star->setFont(starFont);
    ViewUtils::SetForeground(*row->star, ViewUtils::BoolToBrush(true, "brushLedOn:brushLedOn"));
    row->star->installEventFilter(this);
    row->name = new QLabel(row->view);
    row->name->setObjectName(QStringLiteral("name"));
    row->name->setTextFormat(Qt::PlainText); // a name from an imported file is no markup
    row->name->setText(presetVm && presetVm->Preset() ? ViewUtils::ToQString(presetVm->Preset()->Name())
                                                      : QString());
    layout->addWidget(row->star);
    layout->addWidget(row->name, 1);
    if (presetVm)
    {
        // The Row lives on the heap behind a unique_ptr, so this pointer stays valid when m_rows
        // grows or shifts its elements.
        Row* raw = row.get();
        row->isFavourite = presetVm->PropertyChanged().Subscribe(
            [this, raw](std::string_view name)
            {
                // An empty property name is taken to cover the favourite state too.
                if (name.empty() || name == ViewModels::IPresetVm::cIsFavouriteProperty)
                    UpdateStar(*raw);
            });
    }
    UpdateStar(*row);

    auto* item = new QListWidgetItem;
    // The item has no text of its own to measure, so its height must come from the row's widget.
    item->setSizeHint(row->view->sizeHint());
    m_listView->insertItem(index, item);
    // The item must already be in the list for a widget to be set on it, hence the insertion
    // first.
    m_listView->setItemWidget(item, row->view);
    // Uses the same index as the list: inserting B at 1 into A, C gives A, B, C in both.
    m_rows.insert(m_rows.begin() + index, std::move(row));
}

void PresetManagerBox::UpdateStar(const Row& row) const
{
    const bool favourite = row.presetVm && row.presetVm->IsFavourite();
    row.star->setText(ViewUtils::ToQString(Lib::BoolToTextConverter::Convert(favourite, cStars)));
}

QLabel* PresetManagerBox::Star(int row) const
{
    return row >= 0 && row < static_cast<int>(m_rows.size()) ? m_rows[static_cast<std::size_t>(row)]->star
                                                             : nullptr;
}

// Reduces the selection to its topmost row, or -1 when nothing is selected, and derives the state
// of the three buttons from that number. With rows 5 and 2 selected, the loop holds 5 and then 2.
void PresetManagerBox::ListView_SelectionChanged()
{
    const auto selected = m_listView->selectionModel()->selectedRows();
    int selectedIndex = -1;
    for (const QModelIndex& index : selected)
        selectedIndex = selectedIndex < 0 ? index.row() : std::min(selectedIndex, index.row());
    const bool enabled = Lib::NonNegativeToBoolConverter::Convert(selectedIndex);
    m_buttonExport->setEnabled(enabled);
    m_buttonDelete->setEnabled(enabled);
    m_buttonFavour->setEnabled(enabled);
}

// Gives the selected view models from top to bottom. Qt promises no order for selectedRows, so
// they are sorted first; Favour_Click depends on the first being the topmost. Rows without an
// entry in m_rows or without a view model are skipped.
std::vector<PresetVmPtr> PresetManagerBox::SelectedRows() const
{
    auto selected = m_listView->selectionModel()->selectedRows();
    std::sort(selected.begin(), selected.end(),
              [](const QModelIndex& a, const QModelIndex& b) { return a.row() < b.row(); });
    std::vector<PresetVmPtr> rows;
    for (const QModelIndex& index : selected)
        if (index.row() < static_cast<int>(m_rows.size()) &&
            m_rows[static_cast<std::size_t>(index.row())]->presetVm)
            rows.push_back(m_rows[static_cast<std::size_t>(index.row())]->presetVm);
    return rows;
}

// Only adds marks and leaves those of unselected presets alone. The marks sit on the presets
// themselves, where DeleteMarked and ExportMarked of the view model find them.
void PresetManagerBox::MarkSelected() const
{
    for (const PresetVmPtr& row : SelectedRows())
        if (row->Preset())
            row->Preset()->SetMarked(true);
}

bool PresetManagerBox::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::MouseButtonPress)
    {
        for (const auto& row : m_rows)
            if (watched == row->star)
            {
                // Handled here: a tap on the star toggles the favourite and selects nothing.
                FavouriteIcon_Tapped(row->presetVm);
                // Consumes the press, so the list never sees it, and leaves the loop at once.
                return true;
            }
    }
    return QWidget::eventFilter(watched, event);
}

void PresetManagerBox::FavouriteIcon_Tapped(const PresetVmPtr& presetVm)
{
    if (presetVm)
        m_viewModel.SetFavourite(presetVm, !presetVm->IsFavourite());
}

// The topmost selected row decides for the whole selection: if it is a favourite, all selected
// rows lose the star, otherwise all gain it. With a favourite in row 1 and a plain preset in row
// 3, both end up plain instead of swapping.
void PresetManagerBox::Favour_Click()
{
    const auto rows = SelectedRows();
    if (rows.empty() || !rows.front()->Preset())
        return;
    const bool favourite = !m_viewModel.IsFavourite(rows.front()->Preset()->Name());
    for (const PresetVmPtr& row : rows)
        row->SetIsFavourite(favourite);
    m_viewModel.SetFavourites(rows, favourite);
}

// Runs after the confirmation. The rows are not removed here; they go when the collection reports
// the change. The flyout closes after a failure as well, provided the box still exists.
Lib::Task<> PresetManagerBox::Delete_Clicked()
{
    QPointer<PresetManagerBox> self(this);
    MarkSelected();
    try
    {
        co_await m_viewModel.DeleteMarked();
    }
    catch (const std::exception&)
    {
        // A failed store is not reported; the list shows what is stored.
    }
    if (self)
        m_flyout->Hide();
}

// Leaving early, for an empty selection or a cancelled file dialog, happens before any mark is
// set, so there is nothing to undo. An error is shown and then falls through to the unmarking.
Lib::Task<> PresetManagerBox::Export_Click()
{
    if (SelectedRows().empty())
        co_return;
    QPointer<PresetManagerBox> self(this);
    try
    {
        const auto file = m_filePicker->PickSaveFile(cExtension, {{"Presets", {cExtension}}});
        if (!file)
            co_return;
        MarkSelected();
        co_await m_viewModel.ExportMarked(*file);
    }
    catch (const std::exception& error)
    {
        if (self)
            ShowError(error);
    }
    // Marked or not, no mark outlives the export.
    m_viewModel.UnmarkAll();
}

// Moves on to the import box only after the file has been read. A cancelled dialog or an error
// keeps the user here, the error with its text in the message.
Lib::Task<> PresetManagerBox::Import_Click()
{
    QPointer<PresetManagerBox> self(this);
    try
    {
        const auto file = m_filePicker->PickOpenFile({cExtension});
        if (!file)
            co_return;
        co_await m_viewModel.Import(*file);
    }
    catch (const std::exception& error)
    {
        if (self)
            ShowError(error);
        co_return;
    }
    // The navigator is reached through the box, so this too needs the box to be alive.
    if (self)
        m_navigator.NavigateTo(ViewModels::ToTarget(ViewModels::NavigateTo::PresetImport));
}

void PresetManagerBox::ShowError(const std::exception& error)
{
    m_message->setText(ViewUtils::ToQString(error.what()));
}

} // namespace Vt::Device::Views
