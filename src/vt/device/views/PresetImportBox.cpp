/*
 * Lists the imported presets and stores the ones the user selects. Each showing reads the list
 * afresh, preselects the presets that are new and then follows the selection to update the warning
 * and the Load button. The marks on the presets have two meanings over time: up to Load they flag
 * names already stored, and Load_Click then rewrites them to say which presets to merge. Rows and
 * imported presets correspond by position, which PresetAt relies on.
 */
#include "vt/device/views/PresetImportBox.h"

#include "vt/controls/Theme.h"
#include "vt/device/viewmodels/NavigateTo.h"
#include "vt/device/views/ViewUtils.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPointer>
#include <QPushButton>
#include <QShowEvent>
#include <QVBoxLayout>

namespace Vt::Device::Views
{

namespace
{

// The row's font: a preset whose name is stored already shows in italics.
QFont RowFont(QFont font, bool isMarked)
{
    font.setItalic(isMarked);
    return font;
}

} // namespace

PresetImportBox::PresetImportBox(ViewModels::IPresetsVm& viewModel, Common::ViewModels::INavigator& navigator,
                                 QWidget* parent)
    : QWidget(parent), m_viewModel(viewModel), m_navigator(navigator), m_listBox(new QListWidget(this)),
      m_warning(new QLabel(
          QStringLiteral("Presets in italics are stored already: loading them replaces the stored ones."),
          this)),
      m_load(new QPushButton(QStringLiteral("Load"), this)),
      m_cancel(new QPushButton(QStringLiteral("Cancel"), this))
{
    setObjectName(QStringLiteral("presetImportBox"));
    setMinimumHeight(300);
    m_listBox->setObjectName(QStringLiteral("listBox"));
    m_warning->setObjectName(QStringLiteral("warning"));
    m_load->setObjectName(QStringLiteral("load"));
    m_cancel->setObjectName(QStringLiteral("cancel"));
    // Each click toggles one row on its own, so several presets can be chosen without a modifier
    // key.
    m_listBox->setSelectionMode(QAbstractItemView::MultiSelection);
    m_warning->setWordWrap(true);
    ViewUtils::SetForeground(*m_warning, Controls::Theme::Application().Brush(QStringLiteral("brushLedOn")));
    m_warning->hide();
    // Stays off until OnSelectionChanged finds a selected row.
    m_load->setEnabled(false);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(m_cancel);
    buttons->addWidget(m_load);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 4, 0, 0);
    layout->setSpacing(6);
    layout->addWidget(new QLabel(QStringLiteral("Select the presets to load:"), this));
    layout->addWidget(m_listBox, 1);
    layout->addWidget(m_warning);
    layout->addLayout(buttons);

    connect(m_load, &QPushButton::clicked, this, [this] { Load_Click(); });
    connect(m_cancel, &QPushButton::clicked, this, [this] { Cancel_Click(); });
}

void PresetImportBox::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    // Only a show made by the program loads the list; restoring a minimised window keeps the
    // user's selection.
    if (!event->spontaneous())
        UserControl_Loaded();
}

void PresetImportBox::hideEvent(QHideEvent* event)
{
    QWidget::hideEvent(event);
    if (!event->spontaneous())
        UserControl_Unloaded();
}

ViewModels::IPresetsVm::PresetPtr PresetImportBox::PresetAt(int row) const
{
    // Looks the preset up by row at each call. A row outside the current list gives null, and an
    // entry may itself be null, so callers test the result.
    const auto& presets = m_viewModel.ImportedPresets();
    return row >= 0 && row < static_cast<int>(presets.size()) ? presets[static_cast<std::size_t>(row)]
                                                              : nullptr;
}

PresetImportBox::~PresetImportBox()
{
    // Covers a box destroyed while still loaded: once the base destructor runs, this class's
    // hideEvent override is no longer reached. After an earlier hide, m_loaded is false and the
    // call does nothing.
    UserControl_Unloaded();
}

void PresetImportBox::UserControl_Loaded()
{
    // Together with the same test in UserControl_Unloaded, this pairs each OnViewLoaded with one
    // OnViewUnloaded.
    if (m_loaded)
        return;
    m_loaded = true;
    m_viewModel.OnViewLoaded();
    // On a repeated load the handler is detached first, so clearing, refilling and preselecting do
    // not run it for each row.
    if (m_following)
        disconnect(m_listBox, &QListWidget::itemSelectionChanged, this, nullptr);
    m_following = false;
    // The list is read as it is now; it is not observable.
    m_listBox->clear();
    for (const auto& preset : m_viewModel.ImportedPresets())
    {
        // Passing the list as parent appends the item and gives the list ownership. A null preset
        // still gets a row, with empty text, because skipping it would shift the later rows
        // against their presets.
        auto* item =
            new QListWidgetItem(preset ? ViewUtils::ToQString(preset->Name()) : QString(), m_listBox);
        item->setFont(RowFont(m_listBox->font(), preset && preset->IsMarked()));
    }
    // New names are preselected; a marked preset would replace a stored one.
    for (int row = 0; row < m_listBox->count(); ++row)
    {
        const auto preset = PresetAt(row);
        if (preset && !preset->IsMarked())
            m_listBox->item(row)->setSelected(true);
    }
    // Called once by hand, as the preselection above happened with the signal disconnected.
    OnSelectionChanged();
    connect(m_listBox, &QListWidget::itemSelectionChanged, this, [this] { OnSelectionChanged(); });
    m_following = true;
}

void PresetImportBox::UserControl_Unloaded()
{
    if (!m_loaded)
        return;
    m_loaded = false;
    m_viewModel.OnViewUnloaded();
}

void PresetImportBox::OnSelectionChanged()
{
    // With a new preset A and a stored B, selecting A alone enables Load without a warning; adding
    // B brings up the warning; selecting nothing turns both off.
    bool replaces = false;
    bool any = false;
    for (int row = 0; row < m_listBox->count(); ++row)
    {
        if (!m_listBox->item(row)->isSelected())
            continue;
        any = true;
        const auto preset = PresetAt(row);
        replaces = replaces || (preset && preset->IsMarked());
    }
    ViewUtils::SetVisible(*m_warning, replaces);
    m_load->setEnabled(any);
}

Lib::Task<> PresetImportBox::Load_Click()
{
    // From here on a mark means: to be stored.
    for (const auto& preset : m_viewModel.ImportedPresets())
        if (preset)
            preset->SetMarked(false);
    // Runs after all marks are cleared. If A was marked as stored and only B is selected, just B
    // is marked now; without the clearing, A would be merged too.
    for (int row = 0; row < m_listBox->count(); ++row)
        if (m_listBox->item(row)->isSelected())
            if (const auto preset = PresetAt(row))
                preset->SetMarked(true);
    QPointer<PresetImportBox> self(this);
    m_load->setEnabled(false);
    // A merge that throws a standard exception is swallowed, and the code goes on as after a
    // success.
    try
    {
        co_await m_viewModel.MergeMarked();
    }
    catch (const std::exception&)
    {
        // A failed store is not reported; the manager lists what is stored.
    }
    m_viewModel.UnmarkAll();
    if (self)
        m_navigator.NavigateTo(ViewModels::ToTarget(ViewModels::NavigateTo::Previous));
}

void PresetImportBox::Cancel_Click()
{
    // The import is dropped before leaving, while Load_Click navigates back only after its merge
    // has ended.
    m_viewModel.CancelImport();
    m_navigator.NavigateTo(ViewModels::ToTarget(ViewModels::NavigateTo::Previous));
}

} // namespace Vt::Device::Views
