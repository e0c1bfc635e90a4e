/*
 * Lets the user pick parts of the selected preset and sends them to the device as a bit mask.
 * BuildParts makes one check box per part and stores the part's type on it; Ok_Click gathers the
 * types of the checked boxes and awaits the apply. The outcome then replaces the OK and Back
 * buttons until the timer ticks or the box is tapped, and both ways end in OnTapped. Hiding the
 * box unloads its bindings and suppresses the result of an apply still under way.
 */
#include "vt/device/views/PresetApplyBox.h"

#include "platform/qt/QtUiTimer.h"
#include "vt/controls/Bindings.h"
#include "vt/controls/Utils.h"
#include "vt/controls/ViewConverters.h"
#include "vt/device/models/PresetRefusedError.h"
#include "vt/device/viewmodels/NavigateTo.h"
#include "vt/device/views/ViewUtils.h"
#include "vt/lib/BoolToCollapsedConverter.h"

#include <QApplication>
#include <QCheckBox>
#include <QHBoxLayout>
#include <QHideEvent>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QVBoxLayout>

namespace Vt::Device::Views
{

namespace
{

constexpr const char* cTag = "Tag";

std::unique_ptr<Platform::UiTimer> MakeTimer(Platform::UiTimerFactory* timers)
{
    // The caller's factory takes precedence, which lets it control the timing. Otherwise a
    // temporary Qt factory is enough, since only the timer it creates is kept.
    if (timers != nullptr)
        return timers->CreateTimer();
    return Platform::QtUi::QtUiTimerFactory().CreateTimer();
}

} // namespace

// The selected preset is looked up once, here, so the box stays with that preset's view model for
// its whole life.
PresetApplyBox::PresetApplyBox(ViewModels::IPresetsVm& presetsVm, ViewModels::IControlPanelVm& navigator,
                               Platform::UiTimerFactory* timers, QWidget* parent)
    : QWidget(parent), m_viewModel(presetsVm.SelectedPresetVm()), m_navigator(navigator),
      m_timer(MakeTimer(timers)), m_presetName(new QLabel(this)), m_message(new QLabel(this)),
      m_panelNormal(new QWidget(this)), m_panelAdvanced(new QWidget(this)),
      m_buttonAdvanced(new QPushButton(QStringLiteral("Advanced..."), this)),
      m_buttonAll(new QPushButton(QStringLiteral("Select All"), this)),
      m_buttonOk(new QPushButton(QStringLiteral("OK"), this)),
      m_buttonBack(new QPushButton(QStringLiteral("Back"), this))
{
    setObjectName(QStringLiteral("grid"));
    setMinimumHeight(300);
    m_presetName->setObjectName(QStringLiteral("presetName"));
    m_presetName->setTextFormat(Qt::PlainText);
    m_message->setObjectName(QStringLiteral("message"));
    m_panelNormal->setObjectName(QStringLiteral("panelNormal"));
    m_panelAdvanced->setObjectName(QStringLiteral("panelAdvanced"));
    m_buttonAdvanced->setObjectName(QStringLiteral("buttonAdvanced"));
    m_buttonAll->setObjectName(QStringLiteral("buttonAll"));
    m_buttonOk->setObjectName(QStringLiteral("buttonOk"));
    m_buttonBack->setObjectName(QStringLiteral("buttonBack"));
    QFont nameFont = m_presetName->font();
    nameFont.setBold(true);
    nameFont.setPixelSize(14);
    m_presetName->setFont(nameFont);
    m_message->setAlignment(Qt::AlignCenter);
    m_message->setWordWrap(true); // a refusal says why in a sentence
    // As tall as a button, because the message appears when the OK and Back buttons give up their
    // row.
    m_message->setMinimumHeight(m_buttonOk->sizeHint().height());
    m_message->hide();
    // Both panels need a layout before BuildParts runs: it adds to panel->layout(), and Boxes
    // reads the check boxes back from there.
    for (QWidget* panel : {m_panelNormal, m_panelAdvanced})
    {
        auto* panelLayout = new QVBoxLayout(panel);
        panelLayout->setContentsMargins(0, 0, 0, 0);
        panelLayout->setSpacing(4);
    }
    m_panelAdvanced->hide();

    auto* buttons = new QHBoxLayout;
    buttons->setSpacing(6);
    buttons->addWidget(m_buttonAll);
    buttons->addStretch(1);
    buttons->addWidget(m_buttonBack);
    buttons->addWidget(m_buttonOk);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 4, 0, 0);
    layout->setSpacing(8);
    layout->addWidget(new QLabel(QStringLiteral("Apply the checked parts of"), this));
    layout->addWidget(m_presetName);
    layout->addWidget(m_panelNormal);
    layout->addWidget(m_buttonAdvanced, 0, Qt::AlignLeft);
    layout->addWidget(m_panelAdvanced);
    layout->addStretch(1);
    layout->addLayout(buttons);
    layout->addWidget(m_message);

    BuildParts();
    // Has to follow BuildParts, which sets m_hasAdvancedParts on meeting the first advanced part.
    ViewUtils::SetVisible(*m_buttonAdvanced, m_hasAdvancedParts);
    m_timer->SetInterval(cResultMilliseconds);
    // The tick goes through a QPointer, which turns null when the box is destroyed, so a late tick
    // does nothing.
    QPointer<PresetApplyBox> self(this);
    m_timer->SetTick(
        [self]
        {
            if (self)
                self->OnTapped();
        });

    connect(m_buttonAll, &QPushButton::clicked, this, [this] { ButtonAll_Click(); });
    connect(m_buttonOk, &QPushButton::clicked, this, [this] { Ok_Click(); });
    connect(m_buttonAdvanced, &QPushButton::clicked, this, [this] { ButtonAdvanced_Click(); });
    // Back to the presets box, through the panel's navigation.
    connect(m_buttonBack, &QPushButton::clicked, this,
            [this]
            {
                const std::any target = ViewModels::NavigateTo::Previous;
                if (m_navigator.CmdNavigate().CanExecute(target))
                    m_navigator.CmdNavigate().Execute(target);
            });

    m_bindings = std::make_unique<Controls::Bindings>(*this);
    m_bindings->OneTime([this] { m_presetName->setText(ViewUtils::ToQString(m_viewModel.PresetName())); });
    // The box is the source of its own binding: SetMessageVisible announces the property, and this
    // callback shows the message and collapses the two buttons, or the reverse.
    m_bindings->OneWay(*this, cMessageVisibleProperty,
                       [this]
                       {
                           ViewUtils::SetVisible(*m_message, m_messageVisible);
                           const auto buttons = Lib::BoolToCollapsedConverter::Convert(m_messageVisible);
                           Controls::ViewConverters::ApplyVisibility(*m_buttonOk, buttons);
                           Controls::ViewConverters::ApplyVisibility(*m_buttonBack, buttons);
                       });
    // Set last, once all is built. Ok_Click shows a result only while this holds.
    m_loaded = true;
}

PresetApplyBox::~PresetApplyBox()
{
    // Stops the tick and takes this object off the application's event filters before its members
    // go away.
    m_timer->Stop();
    SubscribeTapped(false);
}

void PresetApplyBox::BuildParts()
{
    for (const ViewModels::PresetPart& part : m_viewModel.Parts())
    {
        QWidget* panel = part.isAdvanced ? m_panelAdvanced : m_panelNormal;
        auto* box = new QCheckBox(Controls::Utils::PlainButtonText(ViewUtils::ToQString(part.name)), panel);
        box->setChecked(part.isSelected);
        // Ok_Click reads this number back to find the part's bit, so the order of the boxes has no
        // influence on what is sent.
        box->setProperty(cTag, QVariant::fromValue<int>(part.type));
        panel->layout()->addWidget(box);
        if (part.isAdvanced)
            m_hasAdvancedParts = true;
    }
}

std::vector<QCheckBox*> PresetApplyBox::Boxes(const QWidget& panel)
{
    // Walks the layout, so the boxes come in the order they were added; an item that is not a
    // check box is skipped.
    std::vector<QCheckBox*> boxes;
    for (int i = 0; i < panel.layout()->count(); ++i)
        if (auto* box = qobject_cast<QCheckBox*>(panel.layout()->itemAt(i)->widget()))
            boxes.push_back(box);
    return boxes;
}

std::vector<QCheckBox*> PresetApplyBox::PartBoxes() const
{
    std::vector<QCheckBox*> boxes = Boxes(*m_panelNormal);
    for (QCheckBox* box : Boxes(*m_panelAdvanced))
        boxes.push_back(box);
    return boxes;
}

Lib::Task<> PresetApplyBox::Ok_Click()
{
    // A second click during an apply ends here. The flag is set before the first co_await, and
    // each later path on which the box still exists clears it again.
    if (m_busy)
        co_return;
    m_busy = true;
    // The bit is the part's type, not its place in the list.
    std::uint32_t selection = 0;
    // Types 1 and 4 give 2 | 16 = 18. The mask with 31 keeps the shift below the 32 bits of the
    // value, as a larger shift is undefined in C++. Advanced boxes count even while their panel is
    // hidden, so a preselected advanced part is applied without having been seen.
    for (const QCheckBox* box : PartBoxes())
        if (box->isChecked())
            selection |= 1u << (box->property(cTag).toUInt() & 31u);
    // With nothing checked, no apply is started and no message appears.
    if (selection == 0)
    {
        m_busy = false;
        co_return;
    }
    // Taken before the co_await: the box may be destroyed while the coroutine is suspended, and
    // only this local pointer can tell afterwards.
    QPointer<PresetApplyBox> self(this);
    bool applied = false;
    QString refusal;
    try
    {
        applied = co_await m_viewModel.Apply(selection);
    }
    catch (const Models::PresetRefusedError& error)
    {
        // Copied into a local that outlives the handler, since the message is shown only further
        // down.
        refusal = QString::fromUtf8(error.what()); // the preset is not for this device: why
    }
    catch (const std::exception&)
    {
        // Preset data that cannot be sent (malformed parts) is a failed apply, not a stuck box.
        applied = false;
    }
    // From here on members are used, so a box that is gone must end the coroutine now.
    if (!self)
        co_return;
    if (m_loaded)
    {
        // Three outcomes: success, a failure without a reason, and a refusal in its own words. A
        // refusal with an empty text falls back to the general failure message.
        m_message->setText(applied             ? QStringLiteral("Preset applied")
                           : refusal.isEmpty() ? QStringLiteral("Send FAILED!")
                                               : refusal);
        // The text is set before the message becomes visible, so the previous result does not
        // flash up.
        SetMessageVisible(true);
        SubscribeTapped(true);
        m_timer->Start();
    }
    m_busy = false;
}

void PresetApplyBox::ButtonAll_Click()
{
    for (QCheckBox* box : Boxes(*m_panelNormal))
        box->setChecked(true);
    // Advanced parts are selected only once their panel is open. isHidden tells whether the panel
    // itself was hidden, whatever the state of its parents.
    if (!m_panelAdvanced->isHidden())
        for (QCheckBox* box : Boxes(*m_panelAdvanced))
            box->setChecked(true);
}

void PresetApplyBox::ButtonAdvanced_Click()
{
    // Works in one direction: the button disappears with its first click, and the panel stays open
    // for the life of the box.
    m_buttonAdvanced->hide();
    m_panelAdvanced->show();
}

void PresetApplyBox::hideEvent(QHideEvent* event)
{
    QWidget::hideEvent(event);
    // A spontaneous hide, such as minimising the window, does not unload the box.
    if (!event->spontaneous())
        UserControl_Unloaded();
}

void PresetApplyBox::UserControl_Unloaded()
{
    // Clearing m_loaded makes an apply that finishes later end without message, tap filter or
    // timer.
    m_timer->Stop();
    m_loaded = false;
    m_bindings->Unload();
}

void PresetApplyBox::OnTapped()
{
    // A tap gets here before the timer is due, so the timer is stopped to keep it from ticking
    // again later; after a tick this also ends the repetition.
    m_timer->Stop();
    SubscribeTapped(false);
    SetMessageVisible(false);
}

void PresetApplyBox::SubscribeTapped(bool subscribe)
{
    // Makes repeated calls harmless, so OnTapped and the destructor can unsubscribe without asking
    // whether a filter is installed.
    if (subscribe == m_tapSubscribed)
        return;
    m_tapSubscribed = subscribe;
    // A tap anywhere on the box, its children included, ends the result.
    if (subscribe)
        qApp->installEventFilter(this);
    else
        qApp->removeEventFilter(this);
}

bool PresetApplyBox::eventFilter(QObject* watched, QEvent* event)
{
    // As a filter on the application this sees the events of all its objects, hence the cheap
    // tests first. The press is not consumed: a tap on a check box ends the message and still
    // toggles the box.
    if (m_tapSubscribed && event->type() == QEvent::MouseButtonPress)
    {
        auto* widget = qobject_cast<QWidget*>(watched);
        if (widget != nullptr && (widget == this || isAncestorOf(widget)))
            OnTapped();
    }
    return QWidget::eventFilter(watched, event);
}

} // namespace Vt::Device::Views
