/*
 * Lists a device's favourite presets by name and lets the user apply one, remove some from the
 * favourites, or save the device's settings under a typed name. Focus, key and selection events
 * set a few flags (can save, can delete, can accept, message visible), and bindings carry these to
 * the widgets. m_busy bars a second save, apply or removal while one is running, also while the
 * overwrite question is open. A save runs from SaveClicked, by way of the flyout if the name is
 * taken, to SavePreset, which shows the result and ends the busy state.
 */
#include "vt/device/views/PresetsBox.h"

#include "vt/controls/Bindings.h"
#include "vt/controls/Theme.h"
#include "vt/controls/ViewConverters.h"
#include "vt/device/models/StateNotReadError.h"
#include "vt/device/viewmodels/NavigateTo.h"
#include "vt/device/views/Flyout.h"
#include "vt/device/views/ViewUtils.h"
#include "vt/lib/BoolToCollapsedConverter.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPointer>
#include <QPushButton>
#include <QShowEvent>
#include <QVBoxLayout>

#include <vector>

namespace Vt::Device::Views
{

PresetsBox::PresetsBox(ViewModels::IPresetsVm& viewModel, Common::ViewModels::INavigator& navigator,
                       QWidget* parent)
    : QWidget(parent), m_viewModel(viewModel), m_navigator(navigator), m_textBox(new QLineEdit(this)),
      m_listView(new QListWidget(this)), m_buttonDelete(new QPushButton(QStringLiteral("Remove"), this)),
      m_buttonSave(new QPushButton(QStringLiteral("Save"), this)),
      m_buttonOk(new QPushButton(QStringLiteral("Apply"), this)), m_message(new QLabel(this)),
      m_flyout(new Flyout(this))
{
    setObjectName(QStringLiteral("presetsBox"));
    setMinimumHeight(300);
    m_textBox->setObjectName(QStringLiteral("textBox"));
    m_listView->setObjectName(QStringLiteral("listView"));
    m_buttonDelete->setObjectName(QStringLiteral("buttonDelete"));
    m_buttonSave->setObjectName(QStringLiteral("buttonSave"));
    m_buttonOk->setObjectName(QStringLiteral("buttonOk"));
    m_message->setObjectName(QStringLiteral("message"));
    m_buttonDelete->setToolTip(QStringLiteral("Remove the selected presets from this device's favourites"));
    m_buttonSave->setToolTip(QStringLiteral("Save the device's settings as a preset of this name"));
    m_buttonOk->setToolTip(QStringLiteral("Apply the selected preset to the device"));
    m_textBox->setPlaceholderText(QStringLiteral("Preset name"));
    // The box watches its children's focus, key and mouse events in eventFilter, which spares a
    // subclass for each of them.
    m_textBox->installEventFilter(this);
    m_listView->setSelectionMode(QAbstractItemView::ExtendedSelection);
    m_listView->installEventFilter(this);
    m_message->setAlignment(Qt::AlignCenter);
    m_message->setWordWrap(true); // a refusal says why in a sentence
    // At least as tall as a button, since the message and the button row take turns in the layout.
    m_message->setMinimumHeight(m_buttonSave->sizeHint().height());
    m_message->installEventFilter(this);
    m_message->hide();
    m_flyout->SetConfirmation(
        QStringLiteral("A preset of this name exists already. Replace it with the device's settings?"),
        QString(), QStringLiteral("Overwrite"));

    auto* buttons = new QHBoxLayout;
    buttons->setSpacing(6);
    buttons->addWidget(m_buttonDelete);
    buttons->addStretch(1);
    buttons->addWidget(m_buttonSave);
    buttons->addWidget(m_buttonOk);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 4, 0, 0);
    layout->setSpacing(6);
    layout->addWidget(new QLabel(QStringLiteral("Current preset:"), this));
    layout->addWidget(m_textBox);
    layout->addWidget(new QLabel(QStringLiteral("Favourites:"), this));
    layout->addWidget(m_listView, 1);
    layout->addLayout(buttons);
    layout->addWidget(m_message);

    connect(m_listView, &QListWidget::itemSelectionChanged, this, [this] { ListView_SelectionChanged(); });
    connect(m_listView, &QListWidget::itemDoubleClicked, this, [this] { ListView_ItemDoubleTapped(); });
    connect(m_buttonDelete, &QPushButton::clicked, this, [this] { ButtonDelete_Click(); });
    connect(m_buttonSave, &QPushButton::clicked, this, [this] { ButtonSave_Click(); });
    connect(m_buttonOk, &QPushButton::clicked, this, [this] { ButtonOk_Click(); });
    connect(m_flyout->Button(), &QPushButton::clicked, this, [this] { Overwrite_Clicked(); });
    // Closed arrives after a confirmation as well as after a dismissal; Flyout_Closed tells them
    // apart by m_overwriteConfirmed.
    connect(m_flyout, &Flyout::Closed, this, [this] { Flyout_Closed(); });

    // Set up before DisplayCurrentPreset below, whose SetCanSave has to reach the Save button.
    m_bindings = std::make_unique<Controls::Bindings>(*this);
    // One flag drives both sides, the message directly and the three buttons through the
    // converter, so they cannot get out of step.
    m_bindings->OneWay(*this, cMessageVisibleProperty,
                       [this]
                       {
                           ViewUtils::SetVisible(*m_message, m_messageVisible);
                           const auto buttons = Lib::BoolToCollapsedConverter::Convert(m_messageVisible);
                           for (QWidget* button :
                                {static_cast<QWidget*>(m_buttonDelete), static_cast<QWidget*>(m_buttonSave),
                                 static_cast<QWidget*>(m_buttonOk)})
                               Controls::ViewConverters::ApplyVisibility(*button, buttons);
                       });
    m_bindings->OneWay(*this, cCanDeleteProperty, [this] { m_buttonDelete->setEnabled(m_canDelete); });
    m_bindings->OneWay(*this, cCanSaveProperty, [this] { m_buttonSave->setEnabled(m_canSave); });
    m_bindings->OneWay(*this, cCanAcceptProperty, [this] { m_buttonOk->setEnabled(m_canAccept); });

    FillList();
    FollowFavourites();
    DisplayCurrentPreset();
}

// Covers a box deleted while still shown, which no longer gets its own hideEvent.
PresetsBox::~PresetsBox()
{
    UserControl_Unloaded();
}

void PresetsBox::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    if (!event->spontaneous())
        UserControl_Loaded();
}

void PresetsBox::hideEvent(QHideEvent* event)
{
    QWidget::hideEvent(event);
    if (!event->spontaneous())
        UserControl_Unloaded();
}

void PresetsBox::UserControl_Loaded()
{
    if (m_loaded)
        return;
    m_loaded = true;
    m_viewModel.OnViewLoaded();
}

void PresetsBox::UserControl_Unloaded()
{
    if (!m_loaded)
        return;
    m_loaded = false;
    m_viewModel.OnViewUnloaded();
    m_bindings->Unload();
}

// The items carry nothing but the name, so applying and removing later identify a preset by the
// item's text.
void PresetsBox::FillList()
{
    m_listView->clear();
    for (const std::string& name : m_viewModel.FavouritePresetNames().Items())
        m_listView->addItem(ViewUtils::ToQString(name));
}

void PresetsBox::FollowFavourites()
{
    const auto& names = m_viewModel.FavouritePresetNames();
    // Applies single additions and removals in place, so the selection of other rows survives;
    // only a Reset rebuilds the list.
    m_favourites = names.CollectionChanged().Subscribe(
        [this, &names](const Lib::CollectionChange& change)
        {
            const int index = static_cast<int>(change.index);
            switch (change.kind)
            {
            case Lib::CollectionChange::Kind::Add:
                m_listView->insertItem(index, ViewUtils::ToQString(names.At(change.index)));
                break;
            case Lib::CollectionChange::Kind::Remove:
                // takeItem passes ownership to the caller. For an index outside the list it gives
                // null, and deleting null does nothing.
                delete m_listView->takeItem(index);
                break;
            case Lib::CollectionChange::Kind::Reset:
                FillList();
                break;
            }
        });
}

int PresetsBox::SelectedCount() const
{
    return static_cast<int>(m_listView->selectedItems().size());
}

// Puts the current preset's name, or cUnnamed without one, back into the text box. Does nothing
// while m_updateCurrentPreset is false, which protects a name typed for a save in progress. Saving
// is allowed only with a current preset and no selected row.
void PresetsBox::DisplayCurrentPreset()
{
    if (!m_updateCurrentPreset)
        return;
    const auto current = m_viewModel.CurrentPreset();
    m_textBox->setText(current ? ViewUtils::ToQString(current->Name()) : QString::fromLatin1(cUnnamed));
    SetCanSave(current != nullptr && SelectedCount() == 0);
}

// Sees the events before the widgets do. Only a key release that TextBox_KeyUp has used up stops
// here; the rest go on to their widget.
bool PresetsBox::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_textBox)
    {
        if (event->type() == QEvent::FocusIn)
            TextBox_GotFocus();
        else if (event->type() == QEvent::FocusOut)
            TextBox_LostFocus();
        else if (event->type() == QEvent::KeyRelease && TextBox_KeyUp(static_cast<QKeyEvent*>(event)->key()))
            return true;
    }
    else if (watched == m_listView && event->type() == QEvent::FocusOut)
    {
        ListView_LostFocus();
    }
    else if (watched == m_message && event->type() == QEvent::MouseButtonRelease)
    {
        HideMessage();
    }
    return QWidget::eventFilter(watched, event);
}

// Typing starts from an empty box, so Save stays off until a key release finds text that is not
// blank.
void PresetsBox::TextBox_GotFocus()
{
    m_textBox->clear();
    SetCanSave(false);
    SetCanDelete(false);
    SetCanAccept(false);
    SetMessageVisible(false);
}

void PresetsBox::TextBox_LostFocus()
{
    // At this point focusWidget is already the widget gaining the focus. If that is Save, the
    // typed text must stay, because SaveClicked reads it next.
    if (QApplication::focusWidget() != m_buttonSave)
        DisplayCurrentPreset();
}

// Returns true when the key is used up. Save follows the trimmed text on each release: three
// blanks trim to nothing, so Return then saves nothing but is still consumed.
bool PresetsBox::TextBox_KeyUp(int key)
{
    if (m_busy)
        return false;
    SetCanSave(!m_textBox->text().trimmed().isEmpty());
    switch (key)
    {
    case Qt::Key_Return:
    case Qt::Key_Enter:
        if (m_canSave)
        {
            // The typed name must survive the focus change.
            m_updateCurrentPreset = false;
            // Takes the focus out of the text box, which runs TextBox_LostFocus; with the flag
            // cleared, that leaves the text alone for SaveClicked to read.
            m_listView->setFocus(Qt::OtherFocusReason);
            SaveClicked();
        }
        return true;
    case Qt::Key_Escape:
        // Cleared first: the focus leaving the text box then restores the current name and,
        // with it, saving.
        SetCanSave(false);
        SetCanDelete(false);
        SetCanAccept(false);
        m_listView->setFocus(Qt::OtherFocusReason);
        return true;
    default:
        return false;
    }
}

// Selecting rows and saving exclude each other. With three rows selected, Remove is enabled, Apply
// is not, as it needs exactly one, and Save is off. With none, Save depends on there being a
// current preset.
void PresetsBox::ListView_SelectionChanged()
{
    SetMessageVisible(false);
    const int selected = SelectedCount();
    if (selected > 0)
    {
        SetCanDelete(true);
        SetCanSave(false);
        SetCanAccept(selected == 1);
    }
    else
    {
        SetCanDelete(false);
        SetCanAccept(false);
        SetCanSave(m_viewModel.CurrentPreset() != nullptr);
    }
}

void PresetsBox::ListView_LostFocus()
{
    QWidget* focus = QApplication::focusWidget();
    // Keeps the selection when the focus leaves the application or goes to a widget that works on
    // the selection, as Remove and Apply do. Clearing it here would leave their click with nothing
    // to act on.
    if (focus == nullptr || focus == m_buttonDelete || focus == m_buttonOk || focus == m_listView ||
        m_listView->isAncestorOf(focus))
        return;
    m_listView->clearSelection();
    // clearSelection leaves the current item in place, so that is dropped separately.
    m_listView->setCurrentRow(-1);
    // Needed when nothing was selected, since no selection signal comes then. If the text box
    // gains the focus, its handler runs after this one and turns Save off again.
    SetCanSave(m_viewModel.CurrentPreset() != nullptr);
}

// Applies by way of the selection and not the clicked item, so with several rows selected a double
// click applies nothing.
void PresetsBox::ListView_ItemDoubleTapped()
{
    SetMessageVisible(false);
    ButtonOk_Click();
}

void PresetsBox::ButtonOk_Click()
{
    if (m_busy)
        return;
    const auto selected = m_listView->selectedItems();
    if (selected.size() != 1)
        return;
    auto preset = m_viewModel.Find(ViewUtils::ToStdString(selected.front()->text()));
    if (!preset)
        return; // a favourite name whose preset is gone
    // Set before navigating, because the target names only the page and carries no preset.
    m_viewModel.SetSelectedPreset(std::move(preset));
    m_navigator.NavigateTo(ViewModels::ToTarget(ViewModels::NavigateTo::PresetApply));
}

void PresetsBox::ButtonSave_Click()
{
    if (!m_busy)
        SaveClicked();
}

// m_busy is set first, as moving the focus runs other handlers at once. The trimmed name is kept
// in m_typedName because an overwrite is saved only later, from Flyout_Closed.
void PresetsBox::SaveClicked()
{
    if (m_busy)
        return;
    m_busy = true;
    m_typedName = ViewUtils::ToStdString(m_textBox->text().trimmed());
    m_buttonSave->setFocus(Qt::OtherFocusReason);
    if (m_viewModel.Contains(m_typedName))
    {
        // Starts as not confirmed, so closing the question in any other way than by its button
        // counts as a refusal. m_busy stays set while it is open.
        m_overwriteConfirmed = false;
        m_flyout->ShowAt(*m_buttonSave);
        return;
    }
    SavePreset(m_typedName);
}

// Takes the name by value, so the coroutine has its own copy whatever happens to m_typedName while
// it waits.
Lib::Task<> PresetsBox::SavePreset(std::string name)
{
    QPointer<PresetsBox> self(this);
    ShowMessage(QStringLiteral("Reading..."));
    // Stands unless a branch below replaces it, so an exception without a case of its own also
    // ends as a failed save.
    QString result = QStringLiteral("Save FAILED!");
    try
    {
        // The name is moved into CreatePreset, and Contains needs it afterwards.
        const std::string typed = name;
        const bool stored = co_await m_viewModel.CreatePreset(std::move(name));
        if (!self)
            co_return;
        // A preset the list holds but no file does is said to be so, never "saved".
        const std::string failure = m_viewModel.StoreFailure();
        // Example: if StoreFailure gives "disk full" and the list contains the name, the message
        // is "Saved in memory only: disk full". With no failure text but a false result, the
        // failed message stays.
        if (stored && failure.empty())
            result = QStringLiteral("Preset saved");
        else if (!failure.empty() && m_viewModel.Contains(typed))
            result = QStringLiteral("Saved in memory only: ") + ViewUtils::ToQString(failure);
    }
    catch (const Models::StateNotReadError& error)
    {
        result = QString::fromUtf8(error.what());
    }
    catch (const std::exception&)
    {
    }
    if (!self)
        co_return;
    ShowMessage(result);
    // Lifts the protection that Return put on the typed name, before the current name is shown.
    // Success and failure both pass here, so neither leaves the box busy.
    m_updateCurrentPreset = true;
    DisplayCurrentPreset();
    m_busy = false;
}

void PresetsBox::Overwrite_Clicked()
{
    // Set before hiding, so that Flyout_Closed already finds it when Closed arrives.
    m_overwriteConfirmed = true;
    m_flyout->Hide();
}

void PresetsBox::Flyout_Closed()
{
    if (m_overwriteConfirmed)
    {
        // Confirmed: the save ends the busy state when it is done.
        m_overwriteConfirmed = false;
        SavePreset(m_typedName);
        return;
    }
    // Not confirmed: the typed name is given up, the current one returns and the busy state ends
    // here, as no save will do it.
    m_updateCurrentPreset = true;
    DisplayCurrentPreset();
    m_listView->setFocus(Qt::OtherFocusReason);
    m_busy = false;
}

// Removes the selected names from the favourites; the presets themselves are not deleted. The
// names are copied before waiting, because list items disappear as the collection changes. A
// failure also ends the busy state.
Lib::Task<> PresetsBox::ButtonDelete_Click()
{
    if (m_busy)
        co_return;
    m_busy = true;
    std::vector<std::string> names;
    for (const QListWidgetItem* item : m_listView->selectedItems())
        names.push_back(ViewUtils::ToStdString(item->text()));
    QPointer<PresetsBox> self(this);
    try
    {
        co_await m_viewModel.SetFavourites(std::move(names), false);
    }
    catch (const std::exception&)
    {
        // The favourites stay as the settings could keep them; the list shows them.
    }
    if (!self)
        co_return;
    DisplayCurrentPreset();
    m_busy = false;
}

// The text is set before the label is shown, so an older message does not appear first.
void PresetsBox::ShowMessage(const QString& text)
{
    m_message->setText(text);
    SetMessageVisible(true);
}

void PresetsBox::HideMessage()
{
    SetMessageVisible(false);
}

} // namespace Vt::Device::Views
