/*
 * Builds the page of speaker-wide settings as a temperature line above a grid of labelled
 * controls, each bound to the page's view model. AddList and AddSwitch create a control, AddRow
 * places it in the next free cell, and the returned control goes straight into a binding. The
 * order of these calls is therefore the order on screen, and m_rows is the state they share. Most
 * settings go both ways, while the temperature and the password are only displayed. A restore
 * button with its own confirmation text starts the factory reset.
 */
#include "devices/corlaspeakers/views/speakersettings/Function.h"

#include "devices/corlaspeakers/views/operation/StripParts.h"
#include "vt/controls/Bindings.h"
#include "vt/controls/MicroSlider.h"
#include "vt/device/views/ListBindings.h"
#include "vt/device/views/RestoreDefaultsFlyout.h"
#include "vt/device/views/ViewUtils.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

namespace Devices::CorlaSpeakers::Views::SpeakerSettings
{

using Vt::Device::Views::ListBindings;

using Operation::StripParts;
using Vt::Device::Views::ViewUtils;

// The base class is initialised first and gets the shared pointer before it is moved into
// m_viewModel. After the move the parameter is empty, so the body works with m_viewModel. The
// reset callback reads m_viewModel only when it is called, not while the flyout is being built.
Function::Function(std::shared_ptr<ViewModels::SpeakerSettings::IFunctionVm> viewModel, QWidget* parent)
    : FunctionPage(viewModel, parent), m_viewModel(std::move(viewModel)), m_content(new QWidget),
      m_grid(new QGridLayout),
      m_flyout(new Vt::Device::Views::RestoreDefaultsFlyout(
          this, QStringLiteral("Restore every setting of the speaker to its factory default?"),
          QStringLiteral("Yes, reset the speaker"), [this] { m_viewModel->FactoryReset(); })),
      m_temperature(new QLabel)
{
    setObjectName(QStringLiteral("speakerSettingsFunction"));
    m_flyout->RestoreButton()->setToolTip(QStringLiteral("Restore the speaker's factory settings"));
    AddButton(m_flyout->RestoreButton());
    m_temperature->setObjectName(QStringLiteral("temperature"));

    auto* column = new QVBoxLayout(m_content);
    column->setContentsMargins(12, 8, 12, 12);
    column->setSpacing(10);
    auto* temperature = new QHBoxLayout;
    temperature->setSpacing(12);
    temperature->addWidget(StripParts::DimLabel(QStringLiteral("Temperature"), m_content));
    temperature->addWidget(m_temperature);
    temperature->addStretch(1);
    column->addLayout(temperature);
    m_grid->setHorizontalSpacing(12);
    m_grid->setVerticalSpacing(6);
    column->addLayout(m_grid);
    column->addStretch(1);

    // The getters and setters below capture this reference, not the shared pointer. They rely on
    // m_viewModel keeping the view model alive.
    auto& vm = *m_viewModel;
    m_bindings = std::make_unique<Vt::Controls::Bindings>(*this);
    auto& b = *m_bindings;
    // Display only: there is no setter, and the text is replaced each time the temperature
    // property changes.
    b.OneWay(vm, vm.cTemperatureProperty,
             [this, &vm] { m_temperature->setText(ViewUtils::ToQString(vm.Temperature())); });

    // The three priorities share the one list of channel names.
    const auto names = [&vm] { return vm.ChannelNames(); };
    // AddList runs while the arguments are evaluated, so the row is placed and the list exists
    // before BindList uses it. Moving one of these calls also moves its row on the page.
    ListBindings::BindList(
        b, *AddList(QStringLiteral("Priority 1"), "priority1"), vm, vm.cPriorityIndex1Property, names,
        [&vm] { return vm.PriorityIndex1(); }, [&vm](std::int32_t i) { vm.SetPriorityIndex1(i); });
    ListBindings::BindList(
        b, *AddList(QStringLiteral("Priority 2"), "priority2"), vm, vm.cPriorityIndex2Property, names,
        [&vm] { return vm.PriorityIndex2(); }, [&vm](std::int32_t i) { vm.SetPriorityIndex2(i); });
    ListBindings::BindList(
        b, *AddList(QStringLiteral("Priority 3"), "priority3"), vm, vm.cPriorityIndex3Property, names,
        [&vm] { return vm.PriorityIndex3(); }, [&vm](std::int32_t i) { vm.SetPriorityIndex3(i); });
    ListBindings::BindList(
        b, *AddList(QStringLiteral("Minimum solo"), "minSolo"), vm, vm.cMinSoloIndexProperty,
        [&vm] { return vm.MinSolos(); }, [&vm] { return vm.MinSoloIndex(); },
        [&vm](std::int32_t i) { vm.SetMinSoloIndex(i); });
    ListBindings::BindList(
        b, *AddList(QStringLiteral("Solo dim"), "soloDim"), vm, vm.cSoloDimIndexProperty,
        [&vm] { return vm.SoloDims(); }, [&vm] { return vm.SoloDimIndex(); },
        [&vm](std::int32_t i) { vm.SetSoloDimIndex(i); });
    // Asked once, while the page is built, so the two rows don't come or go later. Without them
    // the later rows move up by two: "Meter mode" takes row 5 instead of row 7. The two pointers
    // are assigned only in this branch, so code elsewhere can't count on them.
    if (vm.HasSoloMute())
    {
        m_soloMuteable = AddSwitch(QStringLiteral("Solo may mute"), "soloMuteable");
        m_soloMuted = AddSwitch(QStringLiteral("Solo mutes"), "soloMuted");
        ListBindings::BindSwitch(
            b, *m_soloMuteable, vm, vm.cSoloMuteableProperty, [&vm] { return vm.SoloMuteable(); },
            [&vm](bool on) { vm.SetSoloMuteable(on); });
        // A second binding on the same property: the switch above shows and changes SoloMuteable,
        // and this one greys out "Solo mutes" while it is off. The value of SoloMuted itself isn't
        // changed by that.
        b.OneWay(vm, vm.cSoloMuteableProperty, [this, &vm] { m_soloMuted->setEnabled(vm.SoloMuteable()); });
        ListBindings::BindSwitch(
            b, *m_soloMuted, vm, vm.cSoloMutedProperty, [&vm] { return vm.SoloMuted(); },
            [&vm](bool on) { vm.SetSoloMuted(on); });
    }
    ListBindings::BindList(
        b, *AddList(QStringLiteral("Meter mode"), "meterMode"), vm, vm.cMeterModeIndexProperty,
        [&vm] { return vm.MeterModes(); }, [&vm] { return vm.MeterModeIndex(); },
        [&vm](std::int32_t i) { vm.SetMeterModeIndex(i); });
    ListBindings::BindSwitch(
        b, *AddSwitch(QStringLiteral("Password lock"), "passwordEnable"), vm, vm.cPasswordEnableProperty,
        [&vm] { return vm.PasswordEnable(); }, [&vm](bool on) { vm.SetPasswordEnable(on); });
    m_password = new QLineEdit;
    m_password->setObjectName(QStringLiteral("password"));
    // The field takes no typing, which matches its binding: the password is shown from the view
    // model and nothing is written back. Read-only text can still be selected and copied, unlike
    // that of a disabled field.
    m_password->setReadOnly(true);
    m_password->setFixedWidth(StripParts::StripWidth());
    AddRow(QStringLiteral("Password"), m_password);
    b.OneWay(vm, vm.cPasswordValueProperty,
             [this, &vm] { m_password->setText(ViewUtils::ToQString(vm.PasswordValue())); });

    m_brightness = new Vt::Controls::MicroSlider;
    m_brightness->setObjectName(QStringLiteral("brightness"));
    // The range is set before the binding delivers a value, so that the slider already covers 0 to
    // 100 in steps of 1 when the brightness arrives.
    m_brightness->SetMinValue(0);
    m_brightness->SetMaxValue(100);
    m_brightness->SetStep(1);
    m_brightness->SetHasText(true);
    m_brightness->setFixedWidth(StripParts::StripWidth());
    AddRow(QStringLiteral("Brightness"), m_brightness);
    b.OneWay(vm, vm.cBrightnessProperty, [this, &vm] { m_brightness->SetValueProperty(vm.Brightness()); });
    // The way back for the slider, since the binding above only goes from view model to control.
    // As with the dials, the second number is the new value.
    m_brightnessSubscription = m_brightness->OnValueChanged.Subscribe(
        [this](std::int32_t, std::int32_t value) { m_viewModel->OnBrightnessChanged(value); });

    ListBindings::BindSwitch(
        b, *AddSwitch(QStringLiteral("Dark mode"), "darkMode"), vm, vm.cDarkModeEnableProperty,
        [&vm] { return vm.DarkModeEnable(); }, [&vm](bool on) { vm.SetDarkModeEnable(on); });
    ListBindings::BindSwitch(
        b, *AddSwitch(QStringLiteral("Front buttons"), "frontButton"), vm, vm.cFrontButtonEnableProperty,
        [&vm] { return vm.FrontButtonEnable(); }, [&vm](bool on) { vm.SetFrontButtonEnable(on); });
    ListBindings::BindSwitch(
        b, *AddSwitch(QStringLiteral("Front knob"), "frontPot"), vm, vm.cFrontPotEnableProperty,
        [&vm] { return vm.FrontPotEnable(); }, [&vm](bool on) { vm.SetFrontPotEnable(on); });
    // This list and the EQ type below it work by index, like the other lists here: the texts and
    // the index both come from the view model, and only the index is written back.
    ListBindings::BindList(
        b, *AddList(QStringLiteral("Lineup"), "lineup"), vm, vm.cLineupIndexProperty,
        [&vm] { return vm.Lineups(); }, [&vm] { return vm.LineupIndex(); },
        [&vm](std::int32_t i) { vm.SetLineupIndex(i); });
    ListBindings::BindList(
        b, *AddList(QStringLiteral("EQ type"), "eqType"), vm, vm.cEqTypeIndexProperty,
        [&vm] { return vm.EqTypes(); }, [&vm] { return vm.EqTypeIndex(); },
        [&vm](std::int32_t i) { vm.SetEqTypeIndex(i); });
    ListBindings::BindSwitch(
        b, *AddSwitch(QStringLiteral("LF cut"), "lfCut"), vm, vm.cLfCutEnableProperty,
        [&vm] { return vm.LfCutEnable(); }, [&vm](bool on) { vm.SetLfCutEnable(on); });
    ListBindings::BindSwitch(
        b, *AddSwitch(QStringLiteral("Phase invert"), "phaseInvert"), vm, vm.cPhaseInvertEnableProperty,
        [&vm] { return vm.PhaseInvertEnable(); }, [&vm](bool on) { vm.SetPhaseInvertEnable(on); });
    ListBindings::BindList(
        b, *AddList(QStringLiteral("Speaker group"), "speakerGroup"), vm, vm.cSpeakerGroupIndexProperty,
        [&vm] { return vm.SpeakerGroups(); }, [&vm] { return vm.SpeakerGroupIndex(); },
        [&vm](std::int32_t i) { vm.SetSpeakerGroupIndex(i); });
    ListBindings::BindList(
        b, *AddList(QStringLiteral("Power save"), "powerSave"), vm, vm.cPowerSaveIndexProperty,
        [&vm] { return vm.PowerSaves(); }, [&vm] { return vm.PowerSaveIndex(); },
        [&vm](std::int32_t i) { vm.SetPowerSaveIndex(i); });
    // The grid uses columns 0 and 1 for the first half and 3 and 4 for the second. Column 2 is an
    // empty gap of at least 32 pixels, and column 5 holds nothing but takes the spare width, which
    // keeps the settings to the left.
    m_grid->setColumnMinimumWidth(2, 32);
    m_grid->setColumnStretch(5, 1);
    SetContent(m_content);
}

// Kept out of the header so that the types held by unique_ptr are complete where they are deleted.
Function::~Function() = default;

// Puts a label and its control into the next free cell pair and advances the row counter. The
// controls arrive without a parent, and the layout makes them children of m_content, which then
// owns them.
void Function::AddRow(const QString& label, QWidget* control)
{
    // Two columns of settings, so the page fits a device panel's height.
    const int half = 10;
    // The first ten rows fill the left half and the later ones the right. With m_rows at 9, the
    // label goes to row 9, column 0; at 10 it goes to row 0, column 3; at 13 to row 3, column 3,
    // with the control in column 4. With the solo mute switches the page has 20 rows, which fills
    // both halves evenly; an extra row would make the right half longer.
    const int column = m_rows < half ? 0 : 3;
    const int row = m_rows < half ? m_rows : m_rows - half;
    m_grid->addWidget(StripParts::DimLabel(label, m_content), row, column);
    m_grid->addWidget(control, row, column + 1);
    ++m_rows;
}

// Returns the list still empty; the caller's binding supplies the items. The name becomes the
// object name, by which the list can be found.
QComboBox* Function::AddList(const QString& label, const char* name)
{
    auto* list = new QComboBox;
    list->setObjectName(QLatin1String(name));
    // Qt's default policy measures the items only at the first show. This one follows later
    // changes too, so entries filled in by a binding afterwards still fit.
    list->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    AddRow(label, list);
    return list;
}

// The check box has no text of its own, because AddRow puts the label in the column beside it. The
// tooltip repeats the label on the box itself.
QCheckBox* Function::AddSwitch(const QString& label, const char* name)
{
    auto* toggle = new QCheckBox;
    toggle->setObjectName(QLatin1String(name));
    toggle->setToolTip(label);
    AddRow(label, toggle);
    return toggle;
}

} // namespace Devices::CorlaSpeakers::Views::SpeakerSettings
