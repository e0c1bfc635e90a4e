/*
 * Builds the page once from its view model and then runs it along three paths. Bindings carry
 * view-model changes to the selectors and toggles and the user's choices back, header clicks make
 * or remove the map and the input list, and Update pushes the captured peaks down to the strips.
 * The constructor places the permanent parts, initialises them and binds last, since the bindings
 * use the members set up before. A null m_inputs is the only record that the input list is hidden,
 * so the button, the scroll area and the list have to change together.
 */
#include "devices/orvik/views/mixer/Function.h"

#include "devices/orvik/viewmodels/mixer/IMonitorVm.h"
#include "devices/orvik/views/mixer/Monitor.h"
#include "devices/orvik/views/mixer/UnitMap.h"
#include "devices/solvanecommon/views/mixer/BusSelector.h"
#include "devices/solvanecommon/views/mixer/InputSelector.h"
#include "devices/solvanecommon/views/mixer/PageParts.h"
#include "devices/solvanecommon/views/mixer/StripFrame.h"
#include "devices/solvanecommon/views/mixer/StripList.h"
#include "vt/controls/Bindings.h"
#include "vt/controls/Theme.h"
#include "vt/device/views/ListBindings.h"
#include "vt/device/views/RestorePartsFlyout.h"
#include "vt/device/views/ViewUtils.h"
#include "vt/lib/NotNull.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <QScrollArea>
#include <QToolButton>
#include <QVBoxLayout>

namespace Devices::Orvik::Views::Mixer
{

using SolvaneCommon::Views::Mixer::PageParts;
using Vt::Device::Views::ListBindings;
using Vt::Device::Views::RestorePartsFlyout;

namespace
{

// The flyout's boxes, in the order shown.
enum Part : std::size_t
{
    // These values index the flyout's boxes and also the ticked vector that OkButton_Click
    // receives, so a part added or moved here must be added or moved in the constructor's list of
    // boxes too.
    PartGains,
    PartMutes,
    PartButtons,
    PartPots,
};

} // namespace

// The comma expression passes functionVm through NotNull before the base class receives it. The
// base is initialised ahead of the members, so it gets the pointer before the move into
// m_functionVm empties the parameter; from there on only m_functionVm may be used.
Function::Function(std::shared_ptr<ViewModels::Mixer::IFunctionVm> functionVm,
                   Vt::Common::Views::IViewFactory& viewFactory, QWidget* parent)
    : FunctionPage((Vt::Lib::NotNull(functionVm, "functionVm"), functionVm), parent),
      m_functionVm(std::move(functionVm)), m_viewFactory(viewFactory),
      m_stripHeight(
          static_cast<int>(Vt::Controls::Theme::Application().Double(QStringLiteral("stripHeight")))),
      m_busSelector(new SolvaneCommon::Views::Mixer::BusSelector),
      m_inputSelector(new SolvaneCommon::Views::Mixer::InputSelector),
      m_bus(new SolvaneCommon::Views::Mixer::StripList),
      m_masterStrip(new SolvaneCommon::Views::Mixer::StripFrame), m_monitor(new Mixer::Monitor),
      m_namesButton(PageParts::MakeToggle(this, "namesButton", QStringLiteral("Names"),
                                          QStringLiteral("Show channel names"))),
      m_metersButton(PageParts::MakeToggle(this, "metersButton", QStringLiteral("Meters"),
                                           QStringLiteral("Show the mixer meters"))),
      m_mapButton(PageParts::MakeToggle(this, "mapButton", QStringLiteral("Map"),
                                        QStringLiteral("Show the unit map"))),
      m_viewButton(PageParts::MakeToggle(this, "viewButton", QStringLiteral("Filter"),
                                         QStringLiteral("Show only the inputs that pass audio"))),
      m_inputsButton(new QToolButton(this)),
      m_flyout(new RestorePartsFlyout(this, QStringLiteral("Restore the defaults of:"),
                                      {{"checkBoxGains", QStringLiteral("Gains")},
                                       {"checkBoxMutes", QStringLiteral("Mutes")},
                                       {"checkBoxButtons", QStringLiteral("Button assignments")},
                                       {"checkBoxPots", QStringLiteral("Pot assignments")}},
                                      [this](const std::vector<bool>& ticked) { OkButton_Click(ticked); }))
{
    setObjectName(QStringLiteral("mixerFunction"));
    m_bus->setObjectName(QStringLiteral("bus"));
    m_masterStrip->setObjectName(QStringLiteral("masterStrip"));
    m_monitor->setObjectName(QStringLiteral("monitor"));
    // Starts with the hidden glyph because m_inputs starts null.
    Vt::Device::Views::ViewUtils::SetUpHeaderButton(*m_inputsButton, "buttonShowInputs", InputsHiddenGlyph(),
                                                    QStringLiteral("Show the mixer inputs"));
    AddButton(m_namesButton);
    AddButton(m_metersButton);
    AddButton(m_mapButton);
    AddButton(m_viewButton);
    AddButton(m_flyout->RestoreButton());
    AddButton(m_inputsButton);

    auto* content = new QWidget;
    content->setObjectName(QStringLiteral("grid"));
    m_grid = new QGridLayout(content);
    m_grid->setContentsMargins(0, 0, 0, 0);
    m_grid->setHorizontalSpacing(8);
    m_grid->setVerticalSpacing(4);
    // Row 0 holds the selectors, bus strips, master strip and monitor in columns 0, 1, 2 and 3 to
    // 4. Row 1 is kept for the map and row 2 for the input list, both across all five columns.
    // Only column 1 and row 0 stretch, so spare room goes to the bus strips.
    m_grid->addLayout(PageParts::MakeSelectors(*m_busSelector, *m_inputSelector), 0, 0);
    m_grid->addWidget(PageParts::MakeStripScroll("strips", m_bus), 0, 1);
    m_grid->addWidget(m_masterStrip, 0, 2);
    m_grid->addWidget(m_monitor, 0, 3, 1, 2);
    m_grid->setColumnStretch(1, 1);
    m_grid->setRowStretch(0, 1);
    m_mapHolder = new QVBoxLayout;
    m_mapHolder->setContentsMargins(0, 0, 0, 0);
    m_grid->addLayout(m_mapHolder, 1, 0, 1, 5);
    SetContent(content);
    setMinimumHeight(560);

    m_bus->Initialise(m_functionVm->MixerBusVm(), m_viewFactory);
    m_masterStrip->Initialise(m_functionVm->MasterStripVm(), m_viewFactory);
    m_monitor->Initialise(m_functionVm->MonitorVm(), m_viewFactory);

    m_bindings = std::make_unique<Vt::Controls::Bindings>(*this);
    // The lambdas below hold a plain reference, so m_functionVm has to keep the view model alive
    // while they can run. It does, as m_bindings is declared after it and is therefore destroyed
    // first.
    auto& vm = *m_functionVm;
    PageParts::BindPage(*m_bindings, vm, *m_busSelector, *m_inputSelector, *m_namesButton, *m_viewButton);
    ListBindings::BindSwitch(
        *m_bindings, *m_metersButton, vm, vm.cShowMetersProperty, [&vm] { return vm.ShowMeters(); },
        [&vm](bool on) { vm.SetShowMeters(on); });
    // The map follows toggled, which also fires when code checks the button, so the map and the
    // button agree either way. The inputs button follows clicked, as its state is kept in
    // m_inputs.
    connect(m_mapButton, &QToolButton::toggled, this, &Function::ShowMap);
    connect(m_inputsButton, &QToolButton::clicked, this, &Function::ButtonShowInputs_Click);
}

Function::~Function()
{
    // The views go before the page's view model, which they follow.
    delete m_map;
    // Null while the inputs are hidden, which delete accepts; the same goes for the map above.
    delete m_inputsScroll;
    // Left to the base destructor, the content would go only after the members, when m_functionVm
    // has already given up its share of the view model.
    SetContent(nullptr);
}

// The static is built on the first call and lives until the program ends, so callers may keep the
// reference.
const QString& Function::InputsShownGlyph()
{
    static const QString glyph(QChar(0x25BE)); // ▾: the list folds away
    return glyph;
}

const QString& Function::InputsHiddenGlyph()
{
    static const QString glyph(QChar(0x25B8)); // ▸: the list unfolds
    return glyph;
}

QToolButton& Function::RestoreButton() const
{
    return *m_flyout->RestoreButton();
}

QCheckBox& Function::CheckBoxGains() const
{
    return m_flyout->PartBox(PartGains);
}

QCheckBox& Function::CheckBoxMutes() const
{
    return m_flyout->PartBox(PartMutes);
}

QCheckBox& Function::CheckBoxButtons() const
{
    return m_flyout->PartBox(PartButtons);
}

QCheckBox& Function::CheckBoxPots() const
{
    return m_flyout->PartBox(PartPots);
}

QPushButton& Function::OkButton() const
{
    return m_flyout->OkButton();
}

void Function::Update()
{
    // A page that is not loaded leaves before CaptureMeters, so it asks the view model for no
    // levels.
    if (!IsLoaded())
        return;
    // Held in a local for all the calls below, because the monitor reads the levels through a
    // span, which owns nothing.
    const auto peaks = m_functionVm->CaptureMeters();
    m_masterStrip->UpdateMeters(peaks);
    m_monitor->UpdateMeters(peaks);
    if (m_inputs)
        m_inputs->UpdateMeters(peaks);
}

// Unticked parts send nothing. The vector is indexed without a check, so it must hold an entry for
// each Part. With gains and buttons ticked it is {true, false, true, false}: the buttons are
// restored first and the gains second, although gains is the first box.
void Function::OkButton_Click(const std::vector<bool>& ticked)
{
    // Buttons first and gains last: a restored assignment no longer drives a restored gain.
    if (ticked[PartButtons])
        m_functionVm->SendRestoreDefaultButtons();
    if (ticked[PartPots])
        m_functionVm->SendRestoreDefaultPots();
    if (ticked[PartMutes])
        m_functionVm->SendRestoreDefaultMutes();
    if (ticked[PartGains])
        m_functionVm->SendRestoreDefaultGains();
}

// Each press flips between making the list and removing it, chosen by m_inputs alone.
void Function::ButtonShowInputs_Click()
{
    if (!m_inputs)
    {
        // A new list each time, showing the inputs selected now.
        auto* list = new SolvaneCommon::Views::Mixer::StripList;
        list->setObjectName(QStringLiteral("inputs"));
        list->setContentsMargins(0, 4, 0, 4);
        list->Initialise(m_functionVm->InputsVm(), m_viewFactory);
        m_inputsScroll = PageParts::MakeStripScroll("inputsScroll", list);
        m_inputsScroll->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        // The strip height plus the list's top and bottom margins of 4 each: a theme height of 300
        // gives 308. With the vertical bar off, a taller strip would have no bar to reach its
        // lower end.
        m_inputsScroll->setFixedHeight(m_stripHeight + 8);
        m_grid->addWidget(m_inputsScroll, 2, 0, 1, 5);
        m_inputs = list;
        m_inputsButton->setText(InputsShownGlyph());
        m_inputsButton->setToolTip(QStringLiteral("Hide the mixer inputs"));
    }
    else
    {
        // Both members are cleared before the widget goes, so Update and InputList treat the list
        // as gone at once, while the widget itself lives on until the event loop deletes it.
        QScrollArea* scroll = m_inputsScroll;
        m_inputsScroll = nullptr;
        m_inputs = nullptr;
        m_grid->removeWidget(scroll);
        // Removal from the layout does not hide a widget; without this it would stay painted at
        // its old place until the deferred delete.
        scroll->hide();
        scroll->deleteLater();
        m_inputsButton->setText(InputsHiddenGlyph());
        m_inputsButton->setToolTip(QStringLiteral("Show the mixer inputs"));
    }
}

// Runs on each change of the map toggle. m_map is a QPointer and turns null by itself when the map
// is destroyed, so Map() cannot return a dangling pointer.
void Function::ShowMap(bool show)
{
    PageParts::ShowMap(m_map, *m_mapHolder, show, m_functionVm->UnitMapVm());
}

} // namespace Devices::Orvik::Views::Mixer
