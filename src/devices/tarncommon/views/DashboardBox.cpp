/*
 * Builds the pane in two passes: first the widgets, with LED rows only for what the model has,
 * then the bindings that colour the LEDs and tie the check box to the view model. AddLedRow and
 * AddLed place the LEDs in a shared grid, and BindLeds connects a pair of them to one property.
 * The bindings use the LED pointers stored in the first pass, so a row that was left out must not
 * be bound either.
 */
#include "devices/tarncommon/views/DashboardBox.h"

#include "devices/tarncommon/views/ViewParts.h"
#include "vt/controls/Bindings.h"
#include "vt/controls/Shape.h"
#include "vt/controls/Theme.h"
#include "vt/device/views/ViewUtils.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QLabel>
#include <QVBoxLayout>

namespace Devices::TarnCommon::Views
{

using Vt::Device::Views::ViewUtils;

DashboardBox::DashboardBox(ViewModels::IControlVm& viewModel, Leds leds, QWidget* parent)
    : QWidget(parent), m_viewModel(viewModel),
      m_masterCh1(new QCheckBox(QStringLiteral("Channel 1 controls all channels"), this))
{
    setObjectName(QStringLiteral("dashboardBox"));
    m_masterCh1->setObjectName(QStringLiteral("masterCh1"));

    auto* status = new QWidget(this);
    auto* grid = new QGridLayout(status);
    grid->setContentsMargins(0, 0, 0, 0);
    grid->setHorizontalSpacing(10);
    grid->setVerticalSpacing(8);
    // Advances only when a row is made, so a missing row leaves no gap: without clock lock but
    // with PoE, link, PoE and power supply take rows 0, 1 and 2.
    int row = 0;
    if (leds.txClockLock)
    {
        grid->addWidget(DimLabel(QStringLiteral("Transmitter clock lock"), status), row, 0);
        m_txClockLed = AddLed(*grid, row++, 1, QStringLiteral("txClock"));
    }
    m_linkLeds = AddLedRow(*grid, row++, QStringLiteral("Network link"), "link");
    if (leds.poe)
        m_poeLeds = AddLedRow(*grid, row++, QStringLiteral("PoE"), "poe");
    m_psuLeds = AddLedRow(*grid, row++, QStringLiteral("Power supply"), "psu");
    // The rows fill columns 0 to 4; the empty column 5 takes the spare width and keeps the LEDs
    // next to their captions.
    grid->setColumnStretch(5, 1);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(4, 8, 4, 4);
    layout->setSpacing(14);
    layout->addWidget(m_masterCh1);
    layout->addWidget(status);
    layout->addStretch(1);

    m_bindings = std::make_unique<Vt::Controls::Bindings>(*this);
    ViewModels::IControlVm& vm = m_viewModel;
    // Qt emits toggled when setChecked changes the state, not just on a click, so the setter has
    // to tolerate being given the value the view model already holds.
    m_bindings->TwoWay(
        vm, vm.cIsMasterCh1Property, [this, &vm] { m_masterCh1->setChecked(vm.IsMasterCh1()); }, m_masterCh1,
        &QCheckBox::toggled, [this, &vm] { vm.SetIsMasterCh1(m_masterCh1->isChecked()); });
    if (leds.txClockLock)
    {
        // The function is copied into the lambda because leds is a constructor parameter and is
        // gone when later updates run.
        m_bindings->OneWay(
            vm, vm.cIsTxClockLockedProperty,
            [this, locked = leds.txClockLock]
            { m_txClockLed->SetFill(ViewUtils::BoolToBrush(locked(), "brushLedOk:brushLedFault")); });
    }
    BindLeds(vm.cLinkStateProperty, m_linkLeds, [&vm] { return vm.LinkState(); });
    // Same condition as for making the row: without it the PoE pointers are null and the update
    // would dereference them.
    if (leds.poe)
        BindLeds(vm.cPoeStateProperty, m_poeLeds, [&vm] { return vm.PoeState(); });
    BindLeds(vm.cPsuStateProperty, m_psuLeds, [&vm] { return vm.PsuState(); });
}

// Defined here, where Bindings is a complete type; the header only forward-declares it, and
// unique_ptr needs the full type to delete it.
DashboardBox::~DashboardBox() = default;

DashboardBox::LedPair DashboardBox::AddLedRow(QGridLayout& grid, int row, const QString& caption,
                                              const char* name)
{
    QWidget* parent = grid.parentWidget();
    grid.addWidget(DimLabel(caption, parent), row, 0);
    LedPair leds{};
    for (std::size_t i = 0; i < leds.size(); ++i)
    {
        // Each LED is followed by its number: i = 0 uses columns 1 and 2, i = 1 uses columns 3 and
        // 4. Object names count from 1 as well, such as "link1" and "link2".
        const int column = 1 + 2 * static_cast<int>(i);
        leds[i] = AddLed(grid, row, column, QStringLiteral("%1%2").arg(QLatin1String(name)).arg(i + 1));
        grid.addWidget(DimLabel(QString::number(i + 1), parent), row, column + 1);
    }
    return leds;
}

Vt::Controls::Shape* DashboardBox::AddLed(QGridLayout& grid, int row, int column, const QString& name)
{
    auto* led = Led(name, grid.parentWidget());
    grid.addWidget(led, row, column);
    return led;
}

// The pair is captured by value, so the lambda holds its own copies of the two pointers. The state
// is read once per update, so both LEDs show the same reading.
void DashboardBox::BindLeds(const char* property, const LedPair& leds,
                            std::function<std::array<bool, 2>()> state)
{
    m_bindings->OneWay(m_viewModel, property,
                       [leds, state = std::move(state)]
                       {
                           const std::array<bool, 2> values = state();
                           for (std::size_t i = 0; i < leds.size(); ++i)
                               leds[i]->SetFill(
                                   ViewUtils::BoolToBrush(values[i], "brushLedOk:brushLedFault"));
                       });
}

} // namespace Devices::TarnCommon::Views
