/*
 * Builds the audio settings page in one pass of the constructor: it places every row in one grid,
 * deletes the rows whose choice lists are empty, inserts the module's own view, and then binds
 * what is left to the view model. Removal comes before binding, so a null combo member means that
 * the row has no binding. Values in use flow one way into the labels, while the combos also send
 * the user's choice back. The set of rows is decided once and does not follow later changes of the
 * choice lists.
 */
#include "vt/device/views/audiosettings/Function.h"

#include "vt/controls/Bindings.h"
#include "vt/controls/Shape.h"
#include "vt/controls/Theme.h"
#include "vt/device/views/AdcFilterToStringConverter.h"
#include "vt/device/views/ClockSourceToStringConverter.h"
#include "vt/device/views/DacFilterToStringConverter.h"
#include "vt/device/views/RestoreDefaultsFlyout.h"
#include "vt/device/views/ViewUtils.h"
#include "vt/lib/BoolToTextConverter.h"

#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QVBoxLayout>

#include <vector>

namespace Vt::Device::Views::AudioSettings
{

namespace
{

// The module's own view takes this grid row, across every column.
constexpr int cDeviceSpecificRow = 3;
// The last column, 4, holds no widget of its own and takes the spare width, so the columns before
// it stay compact.
constexpr int cColumns = 5;

// A null name leaves the label without an object name. The dim colour is a default that the caller
// can replace, as the filtering heading does.
QLabel* MakeLabel(const QString& text, const char* name, QWidget* parent)
{
    auto* label = new QLabel(text, parent);
    if (name != nullptr)
        label->setObjectName(QString::fromLatin1(name));
    ViewUtils::SetForeground(*label, Controls::Theme::Application().Brush(QStringLiteral("brushTextDim")));
    return label;
}

// Starts without text; the bindings fill it.
QLabel* MakeValue(const char* name, QWidget* parent)
{
    auto* value = new QLabel(parent);
    value->setObjectName(QString::fromLatin1(name));
    QFont font = value->font();
    font.setBold(true);
    value->setFont(font);
    return value;
}

QComboBox* MakeCombo(const char* name, QWidget* parent)
{
    auto* combo = new QComboBox(parent);
    combo->setObjectName(QString::fromLatin1(name));
    Controls::Theme::Application().Style(QStringLiteral("comboBoxCompactStyle")).ApplyTo(*combo);
    combo->setMinimumWidth(150);
    return combo;
}

// The items of a choice list: the value as item data, the converter's text as item text.
template <typename T>
void FillCombo(QComboBox& combo, const std::vector<T>& choices, const LookupTextConverter& converter)
{
    // Adding the first item to an empty combo selects it, so the current value has to be selected
    // after the fill.
    combo.clear();
    for (const T value : choices)
        combo.addItem(converter.Text(static_cast<std::int32_t>(value)), static_cast<int>(value));
}

// The value is cast to int as in FillCombo, so the two compare equal. findData gives -1 for a
// value that is not among the choices, and index -1 clears the selection instead of leaving
// another item shown.
template <typename T> void SelectItem(QComboBox& combo, T value)
{
    combo.setCurrentIndex(combo.findData(static_cast<int>(value)));
}

// The selected item's value, or none without a selection.
template <typename T> std::optional<T> SelectedItem(const QComboBox& combo)
{
    const QVariant data = combo.currentData();
    if (!data.isValid())
        return std::nullopt;
    return static_cast<T>(data.toInt());
}

// Deleting a widget also takes it out of its parent and its layout. The reference lets the
// caller's pointer go null with it.
void Remove(QWidget*& widget)
{
    delete widget;
    widget = nullptr;
}

} // namespace

// The base is initialised before the members, so it receives functionVm before the move empties
// it. m_panel is declared ahead of the grid and the widgets that take it as parent, and must stay
// there.
Function::Function(std::shared_ptr<ViewModels::AudioSettings::IFunctionVm> functionVm,
                   Common::ViewModels::INavigator& navigator, Common::Views::IViewFactory& viewFactory,
                   QWidget* parent)
    : FunctionPage(functionVm, parent), m_functionVm(std::move(functionVm)), m_navigator(navigator),
      m_panel(new QWidget(this)), m_grid(new QGridLayout(m_panel)), m_lockLed(new Controls::Shape(m_panel)),
      m_lockText(MakeValue("lockText", m_panel)), m_sampleRate(MakeValue("sampleRate", m_panel)),
      m_clockSource(MakeValue("clockSource", m_panel)), m_danteSrcCombo(MakeCombo("danteSrcCombo", m_panel)),
      m_adcCombo(MakeCombo("adcCombo", m_panel)), m_dacCombo(MakeCombo("dacCombo", m_panel))
{
    setObjectName(QStringLiteral("audioSettingsFunction"));
    m_panel->setObjectName(QStringLiteral("panel"));
    // The callback goes through the member, because the functionVm parameter is already moved
    // from.
    m_flyout = new RestoreDefaultsFlyout(
        this, QStringLiteral("Restore the device's audio settings to their defaults?"),
        QStringLiteral("Yes, restore the defaults"), [this] { m_functionVm->SendRestoreDefaults(); });
    AddButton(m_flyout->RestoreButton());

    m_lockLed->setObjectName(QStringLiteral("lockLed"));
    m_lockLed->setFixedSize(12, 12);
    m_lockLed->SetStroke(Controls::Theme::Application().Brush(QStringLiteral("brushBorders")));
    m_lockLed->SetStrokeThickness(1.0);

    QWidget* danteSrcLabel = MakeLabel(QStringLiteral("Clock source choice"), "danteSrcLabel", m_panel);
    QWidget* filteringLabel = MakeLabel(QStringLiteral("Converter filtering"), "filteringLabel", m_panel);
    QWidget* adcLabel = MakeLabel(QStringLiteral("ADC filter"), "adcLabel", m_panel);
    QWidget* dacLabel = MakeLabel(QStringLiteral("DAC filter"), "dacLabel", m_panel);
    // A heading over both filter rows, so it gets the normal text colour and bold in place of
    // MakeLabel's dim look.
    ViewUtils::SetForeground(*filteringLabel,
                             Controls::Theme::Application().Brush(QStringLiteral("brushTextNormal")));
    QFont heading = filteringLabel->font();
    heading.setBold(true);
    filteringLabel->setFont(heading);

    auto* lock = new QWidget(m_panel);
    auto* lockLayout = new QHBoxLayout(lock);
    lockLayout->setContentsMargins(0, 0, 0, 0);
    lockLayout->setSpacing(6);
    // The LED and its text move from the panel into one small widget, so that together they fill a
    // single grid cell.
    m_lockLed->setParent(lock);
    m_lockText->setParent(lock);
    lockLayout->addWidget(m_lockLed);
    lockLayout->addWidget(m_lockText);

    m_grid->setContentsMargins(6, 6, 6, 6);
    m_grid->setHorizontalSpacing(14);
    m_grid->setVerticalSpacing(10);
    m_grid->addWidget(MakeLabel(QStringLiteral("Sample rate"), nullptr, m_panel), 0, 0);
    m_grid->addWidget(m_sampleRate, 0, 1);
    m_grid->addWidget(MakeLabel(QStringLiteral("Clock source"), nullptr, m_panel), 1, 0);
    m_grid->addWidget(m_clockSource, 1, 1);
    m_grid->addWidget(lock, 1, 2);
    m_grid->addWidget(danteSrcLabel, 2, 0);
    m_grid->addWidget(m_danteSrcCombo, 2, 1, 1, 2, Qt::AlignLeft);
    // Row 3 is passed over here; it is kept for the module's own view.
    m_grid->addWidget(filteringLabel, 4, 0, 1, cColumns);
    m_grid->addWidget(adcLabel, 5, 0);
    m_grid->addWidget(m_adcCombo, 5, 1, 1, 2, Qt::AlignLeft);
    m_grid->addWidget(dacLabel, 6, 0);
    m_grid->addWidget(m_dacCombo, 6, 1, 1, 2, Qt::AlignLeft);
    m_grid->setColumnStretch(cColumns - 1, 1);
    // The empty row below the last one takes the spare height and keeps the rows together at the
    // top.
    m_grid->setRowStretch(7, 1);

    // Rows the model cannot use go.
    ViewModels::AudioSettings::IFunctionVm& vm = *m_functionVm;
    // Remove needs a QWidget*&, which a QComboBox* member cannot bind to. Copies are passed
    // instead, so each member has to be nulled separately or it would dangle.
    QWidget* danteSrcCombo = m_danteSrcCombo;
    QWidget* adcCombo = m_adcCombo;
    QWidget* dacCombo = m_dacCombo;
    if (vm.ClockSourceChoices().empty())
    {
        Remove(danteSrcLabel);
        Remove(danteSrcCombo);
        m_danteSrcCombo = nullptr;
    }
    // The heading stays while either list has entries: with ADC choices but no DAC choices it
    // stands over the ADC row alone.
    if (vm.AdcFilterChoices().empty() && vm.DacFilterChoices().empty())
        Remove(filteringLabel);
    if (vm.AdcFilterChoices().empty())
    {
        Remove(adcLabel);
        Remove(adcCombo);
        m_adcCombo = nullptr;
    }
    if (vm.DacFilterChoices().empty())
    {
        Remove(dacLabel);
        Remove(dacCombo);
        m_dacCombo = nullptr;
    }
    // An id of 0 means the module has no view of its own. The factory may also return null, and
    // the row then stays empty. The view is created without a parent, and adding it to the grid
    // gives it to m_panel.
    if (vm.DeviceSpecificViewId() != 0)
    {
        if (QWidget* own = viewFactory.CreateView(vm.DeviceSpecificViewId(), nullptr))
            m_grid->addWidget(own, cDeviceSpecificRow, 0, 1, cColumns);
    }

    // The panel moves into a wrapper whose stretch takes the spare height, so the panel is not
    // pulled taller than its rows.
    auto* content = new QWidget(this);
    auto* contentLayout = new QVBoxLayout(content);
    contentLayout->setContentsMargins(0, 0, 0, 0);
    contentLayout->addWidget(m_panel);
    contentLayout->addStretch(1);
    SetContent(content);

    // Static, so the binding lambdas can use them without a capture and they outlive every page.
    static const ClockSourceToStringConverter s_clockSource;
    static const AdcFilterToStringConverter s_adcFilter;
    static const DacFilterToStringConverter s_dacFilter;
    // m_bindings is the last member, so it is destroyed before the view model that its lambdas
    // refer to.
    m_bindings = std::make_unique<Controls::Bindings>(*this);
    if (m_danteSrcCombo != nullptr)
    {
        m_bindings->OneTime([this, &vm]
                            { FillCombo(*m_danteSrcCombo, vm.ClockSourceChoices(), s_clockSource); });
        // activated fires for the user's choice but not for setCurrentIndex, so an update from the
        // view model does not come back as a new choice. The filter combos below rely on the same.
        m_bindings->TwoWay(
            vm, vm.cClockSourceChoiceProperty,
            [this, &vm] { SelectItem(*m_danteSrcCombo, vm.ClockSourceChoice()); }, m_danteSrcCombo,
            &QComboBox::activated,
            [this, &vm]
            {
                // Without a selection nothing is sent.
                if (const auto value = SelectedItem<Types::ClockSource>(*m_danteSrcCombo))
                    vm.SetClockSourceChoice(*value);
            });
    }
    // One property drives both the LED and its text. The part before the colon is for true: locked
    // gives brushLedOk and "Locked", unlocked gives brushLedFault and "Unlocked".
    m_bindings->OneWay(vm, vm.cIsClockLockedProperty,
                       [this, &vm]
                       {
                           m_lockLed->SetFill(
                               ViewUtils::BoolToBrush(vm.IsClockLocked(), "brushLedOk:brushLedFault"));
                           m_lockText->setText(ViewUtils::ToQString(
                               Lib::BoolToTextConverter::Convert(vm.IsClockLocked(), "Locked:Unlocked")));
                       });
    m_bindings->OneWay(vm, vm.cActualSampleRateProperty,
                       [this, &vm] { m_sampleRate->setText(ViewUtils::ToQString(vm.ActualSampleRate())); });
    // The source in use is a separate property from the choice in the combo; sharing the converter
    // gives both the same wording.
    m_bindings->OneWay(
        vm, vm.cActualClockSourceProperty,
        [this, &vm]
        { m_clockSource->setText(s_clockSource.Text(static_cast<std::int32_t>(vm.ActualClockSource()))); });
    if (m_adcCombo != nullptr)
    {
        m_bindings->OneTime([this, &vm] { FillCombo(*m_adcCombo, vm.AdcFilterChoices(), s_adcFilter); });
        m_bindings->TwoWay(
            vm, vm.cAdcFilterProperty, [this, &vm] { SelectItem(*m_adcCombo, vm.AdcFilter()); }, m_adcCombo,
            &QComboBox::activated,
            [this, &vm]
            {
                if (const auto value = SelectedItem<Types::AdcFilter>(*m_adcCombo))
                    vm.SetAdcFilter(*value);
            });
    }
    if (m_dacCombo != nullptr)
    {
        m_bindings->OneTime([this, &vm] { FillCombo(*m_dacCombo, vm.DacFilterChoices(), s_dacFilter); });
        m_bindings->TwoWay(
            vm, vm.cDacFilterProperty, [this, &vm] { SelectItem(*m_dacCombo, vm.DacFilter()); }, m_dacCombo,
            &QComboBox::activated,
            [this, &vm]
            {
                if (const auto value = SelectedItem<Types::DacFilter>(*m_dacCombo))
                    vm.SetDacFilter(*value);
            });
    }
}

// Defined here because the unique_ptr needs the complete Bindings type, which the header only
// declares.
Function::~Function() = default;

} // namespace Vt::Device::Views::AudioSettings
