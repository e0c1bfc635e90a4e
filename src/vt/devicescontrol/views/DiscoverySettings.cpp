/*
 * Builds the discovery pane and carries its state to and from the view models through bindings.
 * Mode, switches and demo devices are written straight through, while adds and deletes go through
 * one edit queue and run in the order they were asked for. An add passes from the edit box through
 * the list's refusal check into the queue. The rows are rebuilt from the address list by its
 * binding, not by the edits themselves. When an edit ends, its outcome shows or clears the save
 * error, provided the pane still exists.
 */
#include "vt/devicescontrol/views/DiscoverySettings.h"

#include "vt/controls/Theme.h"
#include "vt/devicescontrol/views/EditQueue.h"
#include "vt/discovery/DiscoveryMode.h"
#include "vt/discovery/viewmodels/IDiscoveryVm.h"
#include "vt/discovery/viewmodels/IStaticIpListVm.h"

#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPointer>
#include <QPushButton>
#include <QSet>
#include <QVBoxLayout>

namespace Vt::DevicesControl::Views
{

using Discovery::DiscoveryMode;

// Both view models are kept as plain pointers, and the queued edits hold the list's pointer too,
// so the list must outlive the pane and its running edits.
DiscoverySettings::DiscoverySettings(Discovery::ViewModels::IDiscoveryVm& discoveryVm, QWidget* parent)
    : QWidget(parent), m_discoveryVm(&discoveryVm), m_staticIpListVm(&discoveryVm.StaticIpListVm()),
      m_edits(std::make_unique<EditQueue>())
{
    setObjectName(QStringLiteral("discoverySettings"));
    auto* layout = new QVBoxLayout(this);

    layout->addWidget(new QLabel(tr("Discovery")));
    // Filled before it is bound: the first item added to an empty combo box becomes current and
    // signals index 0, which a handler already connected could store as the mode.
    m_modeChoice = new QComboBox;
    m_modeChoice->setObjectName(QStringLiteral("modeChoice"));
    // In the order of DiscoveryMode: the index is the mode.
    m_modeChoice->addItem(tr("Multicast DNS, unicast answers"));
    m_modeChoice->addItem(tr("Multicast DNS"));
    m_modeChoice->addItem(tr("DNS service discovery"));
    m_modeChoice->addItem(tr("Static addresses only"));
    layout->addWidget(m_modeChoice);

    m_demoSwitch = new QCheckBox(tr("Demo devices"));
    m_demoSwitch->setObjectName(QStringLiteral("demoSwitch"));
    layout->addWidget(m_demoSwitch);

    m_staticSwitch = new QCheckBox(tr("Static addresses"));
    m_staticSwitch->setObjectName(QStringLiteral("staticSwitch"));
    layout->addWidget(m_staticSwitch);

    m_staticArea = new QWidget;
    m_staticArea->setObjectName(QStringLiteral("staticArea"));
    auto* staticLayout = new QVBoxLayout(m_staticArea);
    staticLayout->setContentsMargins(0, 0, 0, 0);
    m_listView = new QListWidget;
    m_listView->setObjectName(QStringLiteral("listView"));
    m_listView->setSelectionMode(QAbstractItemView::ExtendedSelection);
    // Holds because FillIpList gives every row the same height.
    m_listView->setUniformItemSizes(true);
    staticLayout->addWidget(m_listView);

    m_addDeletePanel = new QWidget;
    m_addDeletePanel->setObjectName(QStringLiteral("addDeletePanel"));
    auto* buttons = new QHBoxLayout(m_addDeletePanel);
    buttons->setContentsMargins(0, 0, 0, 0);
    m_buttonAdd = new QPushButton(tr("Add"));
    m_buttonAdd->setObjectName(QStringLiteral("buttonAdd"));
    m_buttonDelete = new QPushButton(tr("Delete"));
    m_buttonDelete->setObjectName(QStringLiteral("buttonDelete"));
    m_buttonDelete->setEnabled(false);
    buttons->addWidget(m_buttonAdd);
    buttons->addWidget(m_buttonDelete);
    buttons->addStretch(1);
    staticLayout->addWidget(m_addDeletePanel);

    // The edit box with the reason it refused a text beside it.
    m_editRow = new QWidget;
    m_editRow->setObjectName(QStringLiteral("editRow"));
    auto* editLayout = new QHBoxLayout(m_editRow);
    editLayout->setContentsMargins(0, 0, 0, 0);
    m_editIp = new QLineEdit;
    m_editIp->setObjectName(QStringLiteral("editIp"));
    m_editIp->setPlaceholderText(tr("IPv4 address, Enter to add"));
    // eventFilter handles Enter, Escape and the loss of focus for this box.
    m_editIp->installEventFilter(this);
    editLayout->addWidget(m_editIp, 1);
    m_refusal = FaultLabel(QStringLiteral("refusal"));
    editLayout->addWidget(m_refusal);
    m_editRow->hide();
    staticLayout->addWidget(m_editRow);

    // Lies inside the static area, so clearing the static switch hides the message as well.
    m_saveError = FaultLabel(QStringLiteral("saveError"));
    m_saveError->setWordWrap(true);
    staticLayout->addWidget(m_saveError);
    layout->addWidget(m_staticArea);
    layout->addStretch(1);

    connect(m_buttonAdd, &QPushButton::clicked, this, &DiscoverySettings::Add_Click);
    connect(m_buttonDelete, &QPushButton::clicked, this, &DiscoverySettings::Delete_Click);
    connect(m_listView, &QListWidget::itemSelectionChanged, this,
            [this] { m_buttonDelete->setEnabled(!m_listView->selectedItems().isEmpty()); });
    connect(m_staticSwitch, &QCheckBox::toggled, m_staticArea, &QWidget::setVisible);
    // textEdited comes from the user's typing, not from setText or clear. Once a refused text is
    // edited, Escape no longer counts it as refused.
    connect(m_editIp, &QLineEdit::textEdited, m_refusal, &QWidget::hide);

    // The view models raise nothing for these: they are read when the pane is shown.
    m_bindings.TwoWay(
        *m_discoveryVm, m_discoveryVm->cAllProperties,
        [this] { m_modeChoice->setCurrentIndex(static_cast<int>(m_discoveryVm->DiscoveryMode())); },
        m_modeChoice, &QComboBox::currentIndexChanged,
        [this]
        {
            const int index = m_modeChoice->currentIndex();
            // The index is -1 when no item is current, which is no mode.
            if (index >= 0)
                m_discoveryVm->SetDiscoveryMode(static_cast<DiscoveryMode>(index));
        });
    m_bindings.TwoWay(
        *m_staticIpListVm, m_staticIpListVm->cAllProperties,
        [this]
        {
            m_staticSwitch->setChecked(m_staticIpListVm->IsEnabled());
            // toggled fires on a change alone: loading false into a box that is already clear
            // sends nothing, and the area would stay visible.
            m_staticArea->setVisible(m_staticSwitch->isChecked());
        },
        m_staticSwitch, &QCheckBox::toggled,
        [this] { m_staticIpListVm->SetIsEnabled(m_staticSwitch->isChecked()); });
    m_bindings.TwoWay(
        *m_discoveryVm, m_discoveryVm->cAllProperties,
        [this] { m_demoSwitch->setChecked(m_discoveryVm->FakeDevicesEnabled()); }, m_demoSwitch,
        &QCheckBox::toggled, [this] { m_discoveryVm->SetFakeDevicesEnabled(m_demoSwitch->isChecked()); });
    m_bindings.OneWay(m_staticIpListVm->IpList(), m_staticIpListVm->IpList().cItemsProperty,
                      [this]
                      {
                          FillIpList();
                          ResizeIpList();
                      });
    // Works before the rows are filled, since the height comes from the address list's count and
    // not from the view.
    ResizeIpList();
}

// Defined here because the header only declares EditQueue, and unique_ptr needs the complete type
// to delete it.
DiscoverySettings::~DiscoverySettings() = default;

// Looks at the last edit queued, which cannot end before those ahead of it. True as well before
// the first edit.
bool DiscoverySettings::IsIdle() const
{
    return m_edits->IsIdle();
}

QLabel* DiscoverySettings::FaultLabel(const QString& name)
{
    auto* label = new QLabel;
    label->setObjectName(name);
    // Markup characters in a message are shown as they stand.
    label->setTextFormat(Qt::PlainText);
    QPalette palette = label->palette();
    palette.setBrush(QPalette::WindowText,
                     Controls::Theme::Application().Brush(QStringLiteral("brushTextFault")));
    label->setPalette(palette);
    // Hidden explicitly, so showing the parent does not bring it up.
    label->hide();
    return label;
}

// Sets an upper bound, so the list can still shrink and scroll. With 3 addresses, no margins and a
// frame 1 wide it is 20 * 3 + 2 * 1 = 62; an empty list leaves margins and frame.
void DiscoverySettings::ResizeIpList()
{
    const QMargins margins = m_listView->contentsMargins();
    const int rows = static_cast<int>(m_staticIpListVm->IpList().Count());
    m_listView->setMaximumHeight(cRowHeight * rows + margins.top() + margins.bottom() +
                                 2 * m_listView->frameWidth());
}

void DiscoverySettings::FillIpList()
{
    // Clearing deletes the items, so the selection is carried over by text: with A and B selected
    // and A removed from the list, B is selected again.
    QSet<QString> selected;
    for (const QListWidgetItem* item : m_listView->selectedItems())
        selected.insert(item->text());
    m_listView->clear();
    for (const std::string& address : m_staticIpListVm->IpList().Items())
    {
        auto* item = new QListWidgetItem(QString::fromStdString(address), m_listView);
        item->setSizeHint(QSize(0, cRowHeight));
        // The item must already belong to the view, as the constructor above arranged, for the
        // selection to take effect.
        item->setSelected(selected.contains(item->text()));
    }
}

// Shows either the buttons or the edit row. Hiding the row while the box has focus brings a
// FocusOut, which calls this again with false; that repeats the same settings and changes nothing.
void DiscoverySettings::EnableEditBox(bool on)
{
    m_addDeletePanel->setVisible(!on);
    m_editRow->setVisible(on);
    if (!on)
        m_refusal->hide();
}

void DiscoverySettings::Add_Click()
{
    // The row is shown first, because a hidden box cannot take the focus.
    EnableEditBox(true);
    m_editIp->setFocus(Qt::OtherFocusReason);
    // The text kept from last time is replaced by what is typed.
    m_editIp->selectAll();
}

bool DiscoverySettings::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_editIp)
    {
        if (event->type() == QEvent::KeyPress)
            return Edit_Key(static_cast<QKeyEvent*>(event)->key());
        // Losing the focus, even to another window, closes the box without adding; its text stays.
        if (event->type() == QEvent::FocusOut)
            EnableEditBox(false);
    }
    return QWidget::eventFilter(watched, event);
}

// Returns true when the key is used up here; on false the edit box handles it as usual.
bool DiscoverySettings::Edit_Key(int key)
{
    if (key == Qt::Key_Return || key == Qt::Key_Enter)
    {
        const std::string text = m_editIp->text().trimmed().toStdString();
        const std::string refusal = m_staticIpListVm->Refusal(text);
        if (!refusal.empty())
        {
            // Open with the text selected, so the next address typed replaces it.
            m_refusal->setText(QString::fromStdString(refusal));
            m_refusal->show();
            m_editIp->selectAll();
            return true;
        }
        // The box keeps its text.
        EnableEditBox(false);
        m_buttonAdd->setFocus(Qt::OtherFocusReason);
        // The queue keeps this closure until the edit has ended, so its captures stay valid across
        // the wait. The text is a copy, as the box may change before the edit's turn comes.
        m_edits->Run(
            [self = QPointer(this), list = m_staticIpListVm, text]() -> Lib::Task<>
            {
                // Counted when the edit's turn comes, so earlier edits do not distort it. If Add
                // returns false, 4 growing to 5 reports a failed save, while 4 staying 4 reports
                // nothing.
                const std::size_t before = list->IpList().Count();
                const bool saved = co_await list->Add(text);
                // False also for a text refused meanwhile: only a grown list is a change that did
                // not reach its file.
                if (self && (saved || list->IpList().Count() > before))
                    self->ShowSaved(saved);
            });
        return true;
    }
    if (key == Qt::Key_Escape)
    {
        // A refused text is cleared; any other is kept for the next add.
        if (m_refusal->isVisible())
            m_editIp->clear();
        // Comes after the check above, since closing the box hides the refusal.
        EnableEditBox(false);
        m_buttonAdd->setFocus(Qt::OtherFocusReason);
        return true;
    }
    return false;
}

void DiscoverySettings::Delete_Click()
{
    // Texts are copied instead of items, because a refill of the list deletes the items while the
    // edit waits.
    std::vector<std::string> texts;
    for (const QListWidgetItem* item : m_listView->selectedItems())
        texts.push_back(item->text().toStdString());
    if (texts.empty())
        return;
    m_edits->Run(
        [self = QPointer(this), list = m_staticIpListVm, texts = std::move(texts)]() -> Lib::Task<>
        {
            const bool saved = co_await list->Remove(texts);
            if (self)
                self->ShowSaved(saved);
        });
}

// A successful edit also clears the message left by an earlier failure.
void DiscoverySettings::ShowSaved(bool saved)
{
    m_saveError->setText(saved ? QString()
                               : tr("The static addresses could not be saved: this change is lost when the "
                                    "program ends."));
    m_saveError->setVisible(!saved);
}

} // namespace Vt::DevicesControl::Views
