/*
 * Assembles the mixer page and ties it to one shared view model. The constructor lays the
 * selectors, strips and an empty map holder out in a content widget, hands that to the page base,
 * initialises the strips and then binds the selectors and toggles. After that, control enters
 * through two callbacks: the map toggle reaches ShowMap, and confirming the flyout reaches
 * OkButton_Click, which turns the ticked boxes into send calls. The destructor removes the views
 * while the view model is still held.
 */
#include "devices/solvane/views/mixer/Function.h"

#include "devices/solvane/views/mixer/UnitMap.h"
#include "devices/solvanecommon/views/mixer/BusSelector.h"
#include "devices/solvanecommon/views/mixer/InputSelector.h"
#include "devices/solvanecommon/views/mixer/PageParts.h"
#include "devices/solvanecommon/views/mixer/StripFrame.h"
#include "devices/solvanecommon/views/mixer/StripList.h"
#include "vt/controls/Bindings.h"
#include "vt/device/views/RestorePartsFlyout.h"
#include "vt/lib/NotNull.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QScrollArea>
#include <QToolButton>
#include <QVBoxLayout>

namespace Devices::Solvane::Views::Mixer
{

using SolvaneCommon::Views::Mixer::PageParts;

// The comma expression checks the pointer before the base sees it. Bases are initialised before
// members, so functionVm is still filled when the base receives it and is moved into m_functionVm
// only afterwards. The order of the three flyout parts fixes the indices 0, 1 and 2 that the box
// getters and OkButton_Click use.
Function::Function(std::shared_ptr<ViewModels::Mixer::IFunctionVm> functionVm,
                   Vt::Common::Views::IViewFactory& viewFactory, QWidget* parent)
    : FunctionPage((Vt::Lib::NotNull(functionVm, "functionVm"), functionVm), parent),
      m_functionVm(std::move(functionVm)), m_viewFactory(viewFactory),
      m_busSelector(new SolvaneCommon::Views::Mixer::BusSelector),
      m_inputSelector(new SolvaneCommon::Views::Mixer::InputSelector),
      m_bus(new SolvaneCommon::Views::Mixer::StripList),
      m_masterStrip(new SolvaneCommon::Views::Mixer::StripFrame),
      m_namesButton(PageParts::MakeToggle(this, "namesButton", QStringLiteral("Names"),
                                          QStringLiteral("Show channel names"))),
      m_mapButton(PageParts::MakeToggle(this, "mapButton", QStringLiteral("Map"),
                                        QStringLiteral("Show the unit map"))),
      m_viewButton(PageParts::MakeToggle(this, "viewButton", QStringLiteral("Filter"),
                                         QStringLiteral("Show only the inputs that pass audio"))),
      m_flyout(new Vt::Device::Views::RestorePartsFlyout(
          this, QStringLiteral("Restore the defaults of:"),
          {{"checkBoxGains", QStringLiteral("Gains")},
           {"checkBoxButtons", QStringLiteral("Button assignments")},
           {"checkBoxPots", QStringLiteral("Pot assignments")}},
          [this](const std::vector<bool>& ticked) { OkButton_Click(ticked); }))
{
    setObjectName(QStringLiteral("mixerFunction"));
    m_bus->setObjectName(QStringLiteral("bus"));
    m_masterStrip->setObjectName(QStringLiteral("masterStrip"));
    AddButton(m_namesButton);
    AddButton(m_mapButton);
    AddButton(m_viewButton);
    AddButton(m_flyout->RestoreButton());

    auto* content = new QWidget;
    content->setObjectName(QStringLiteral("grid"));
    auto* column = new QVBoxLayout(content);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(8);
    auto* row = new QHBoxLayout;
    row->setSpacing(8);
    row->addLayout(PageParts::MakeSelectors(*m_busSelector, *m_inputSelector));
    // Stretch 1 gives spare width to the scrolled strips; the selectors and the master strip take
    // none of it.
    row->addWidget(PageParts::MakeStripScroll("strips", m_bus), 1);
    row->addWidget(m_masterStrip);
    column->addLayout(row, 1);
    // Stays empty, with no margins, until ShowMap passes it on as the place for the map.
    m_mapHolder = new QVBoxLayout;
    m_mapHolder->setContentsMargins(0, 0, 0, 0);
    column->addLayout(m_mapHolder);
    SetContent(content);
    setMinimumHeight(520);

    m_bus->Initialise(m_functionVm->MixerBusVm(), m_viewFactory);
    m_masterStrip->Initialise(m_functionVm->MasterStripVm(), m_viewFactory);

    m_bindings = std::make_unique<Vt::Controls::Bindings>(*this);
    auto& vm = *m_functionVm;
    PageParts::BindPage(*m_bindings, vm, *m_busSelector, *m_inputSelector, *m_namesButton, *m_viewButton);
    // toggled fires only on a change of state, so no map is made until the button is first
    // switched on.
    connect(m_mapButton, &QToolButton::toggled, this, &Function::ShowMap);
}

// m_map is a QPointer: it reads null when the map is off or already gone, and deleting null does
// nothing. The content must go here too, because widgets left to the QWidget base would be deleted
// only after this class's members, m_functionVm among them, are destroyed.
Function::~Function()
{
    // The views go before the page's view model, which they follow.
    delete m_map;
    SetContent(nullptr);
}

QToolButton& Function::RestoreButton() const
{
    return *m_flyout->RestoreButton();
}

// The index is the part's place in the list given to the flyout in the constructor; reordering
// that list means changing all three box getters.
QCheckBox& Function::CheckBoxGains() const
{
    return m_flyout->PartBox(0);
}

QCheckBox& Function::CheckBoxButtons() const
{
    return m_flyout->PartBox(1);
}

QCheckBox& Function::CheckBoxPots() const
{
    return m_flyout->PartBox(2);
}

QPushButton& Function::OkButton() const
{
    return m_flyout->OkButton();
}

void Function::OkButton_Click(const std::vector<bool>& ticked)
{
    // The vector needs an entry for each of the three parts, since operator[] does not check the
    // index. With {true, false, true} the gains are sent, then the pot assignments.
    if (ticked[0])
        m_functionVm->SendRestoreDefaultGains();
    if (ticked[1])
        m_functionVm->SendRestoreDefaultButtonAssignments();
    if (ticked[2])
        m_functionVm->SendRestoreDefaultPotAssignments();
}

void Function::ShowMap(bool show)
{
    PageParts::ShowMap(m_map, *m_mapHolder, show, m_functionVm->SolvaneUnitMapVm());
}

} // namespace Devices::Solvane::Views::Mixer
