/*
 * Lays out a small grid with two selectors (clock source and DAC output level) and a status row
 * for the transmitter, then ties them to the view model. Values from the view model flow into the
 * widgets through bindings. Only a choice made in a selector flows back, by its row in the view
 * model's own list. Showing and hiding the box switch the view model between loaded and unloaded,
 * and one flag keeps those two calls in strict alternation.
 */
#include "devices/tarne/views/AudioSettingsBox.h"

#include "devices/tarncommon/views/ViewParts.h"
#include "vt/controls/Bindings.h"
#include "vt/controls/Shape.h"
#include "vt/controls/Theme.h"
#include "vt/device/views/ClockSourceToStringConverter.h"
#include "vt/device/views/SrateValueToStringConverter.h"
#include "vt/device/views/ViewUtils.h"

#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QShowEvent>

#include <algorithm>
#include <array>
#include <span>

namespace Devices::TarnE::Views
{

using Vt::Device::Views::ViewUtils;

namespace
{

// Indexed by the numeric value of the DAC level, so the order here is fixed by that type: 0 gives
// +18 dBU, 1 gives +20 dBU and 2 gives +24 dBU. The lookup uses at(), which throws for a level
// that has no text here.
const std::array<QString, 3> cDacLevelTexts{QStringLiteral("+18 dBU"), QStringLiteral("+20 dBU"),
                                            QStringLiteral("+24 dBU")};

// The index of value in the list, -1 (no selection) for a value it does not hold.
template <typename T> int IndexOf(std::span<const T> items, T value)
{
    // The first match wins. In a list of three, a value held last gives 2, and one that is not
    // held reaches end() and gives -1.
    const auto found = std::find(items.begin(), items.end(), value);
    return found == items.end() ? -1 : static_cast<int>(found - items.begin());
}

} // namespace

AudioSettingsBox::AudioSettingsBox(std::shared_ptr<ViewModels::IAudioSettingsVm> viewModel, QWidget* parent)
    : QWidget(parent), m_viewModel(std::move(viewModel)), m_clockSource(new QComboBox(this)),
      m_lockLamp(TarnCommon::Views::Led(QStringLiteral("txLock"), this)), m_lockText(new QLabel(this)),
      m_srate(new QLabel(this)), m_clockSourceText(new QLabel(this)), m_dacLevel(new QComboBox(this))
{
    setObjectName(QStringLiteral("tarnEAudioSettings"));
    m_clockSource->setObjectName(QStringLiteral("clockSource"));
    m_lockText->setObjectName(QStringLiteral("txLockText"));
    m_srate->setObjectName(QStringLiteral("txSrate"));
    m_clockSourceText->setObjectName(QStringLiteral("clockSourceText"));
    m_dacLevel->setObjectName(QStringLiteral("dacLevel"));

    const Vt::Device::ClockSourceToStringConverter clockTexts;
    // Rows are added in the order of the view model's list, so a row number is also an index into
    // that list. Both directions of the binding rely on this; sorting the selector or adding an
    // extra row would make it send the wrong source.
    for (const auto source : m_viewModel->ClockSourceChoices())
        m_clockSource->addItem(clockTexts.Text(static_cast<std::int32_t>(source)));
    // The same rule holds here: row n stands for DacLevels()[n].
    for (const auto level : m_viewModel->DacLevels())
        m_dacLevel->addItem(cDacLevelTexts.at(static_cast<std::size_t>(level)));

    m_clockSource->setMinimumWidth(150);
    m_dacLevel->setMinimumWidth(150);
    auto* title = new QLabel(QStringLiteral("AES3 output"), this);
    QFont bold = title->font();
    bold.setBold(true);
    title->setFont(bold);

    auto* grid = new QGridLayout(this);
    grid->setContentsMargins(0, 8, 0, 4);
    grid->setHorizontalSpacing(10);
    grid->setVerticalSpacing(8);
    grid->addWidget(title, 0, 0, 1, 3);
    grid->addWidget(TarnCommon::Views::DimLabel(QStringLiteral("Clock source"), this), 1, 0);
    grid->addWidget(m_clockSource, 1, 1);
    grid->addWidget(TarnCommon::Views::DimLabel(QStringLiteral("Transmitter"), this), 2, 0);
    auto* lock = new QHBoxLayout;
    lock->setSpacing(6);
    lock->addWidget(m_lockLamp);
    lock->addWidget(m_lockText);
    lock->addSpacing(12);
    lock->addWidget(m_srate);
    lock->addSpacing(12);
    lock->addWidget(m_clockSourceText);
    lock->addStretch(1);
    grid->addLayout(lock, 2, 1, 1, 2);
    grid->addWidget(TarnCommon::Views::DimLabel(QStringLiteral("DAC output level"), this), 3, 0);
    grid->addWidget(m_dacLevel, 3, 1);
    // The spare width goes to the last column, so the selectors do not stretch with the box.
    grid->setColumnStretch(2, 1);

    Bind();
}

AudioSettingsBox::~AudioSettingsBox()
{
    // A box destroyed while still shown would not reach its own hideEvent, because this part of
    // the object is gone by the time the base class is torn down. Unloading here covers that case,
    // and does nothing if the box was already hidden.
    SetLoaded(false);
}

void AudioSettingsBox::Bind()
{
    m_bindings = std::make_unique<Vt::Controls::Bindings>(*this);
    auto& vm = *m_viewModel;
    // Only the user's choice (activated) is written back: a report never sends.
    m_bindings->TwoWay(
        vm, vm.cClockSourceChoiceProperty,
        [this, &vm]
        {
            // The selector and the text beside the lamp are set from the same value but can
            // differ: a source that is not among the choices leaves the selector blank (-1), while
            // the text still goes through the converter.
            m_clockSource->setCurrentIndex(IndexOf(vm.ClockSourceChoices(), vm.ClockSourceChoice()));
            m_clockSourceText->setText(Vt::Device::ClockSourceToStringConverter().Text(
                static_cast<std::int32_t>(vm.ClockSourceChoice())));
        },
        m_clockSource, &QComboBox::activated,
        [this, &vm]
        {
            const int index = m_clockSource->currentIndex();
            // With no selection the index is -1, which must not be cast to an unsigned list index.
            if (index >= 0)
                vm.SetClockSourceChoice(vm.ClockSourceChoices()[static_cast<std::size_t>(index)]);
        });
    m_bindings->TwoWay(
        vm, vm.cDacLevelProperty,
        [this, &vm] { m_dacLevel->setCurrentIndex(IndexOf(vm.DacLevels(), vm.DacLevel())); }, m_dacLevel,
        &QComboBox::activated,
        [this, &vm]
        {
            const int index = m_dacLevel->currentIndex();
            // As with the clock source, -1 sends nothing.
            if (index >= 0)
                vm.SetDacLevel(vm.DacLevels()[static_cast<std::size_t>(index)]);
        });
    m_bindings->OneWay(
        vm, vm.cIsClockLockedProperty,
        [this, &vm]
        {
            m_lockLamp->SetFill(ViewUtils::BoolToBrush(vm.IsClockLocked(), "brushLedOk:brushLedFault"));
            m_lockText->setText(vm.IsClockLocked() ? QStringLiteral("Locked") : QStringLiteral("Unlocked"));
        });
    m_bindings->OneWay(vm, vm.cSrateProperty,
                       [this, &vm] {
                           m_srate->setText(Vt::Device::SrateValueToStringConverter().Text(
                               static_cast<std::int32_t>(vm.Srate())));
                       });
}

void AudioSettingsBox::showEvent(QShowEvent* event)
{
    // Spontaneous events come from the window system, for example when the window is minimised or
    // restored. They are passed to the base class but leave the view model loaded.
    QWidget::showEvent(event);
    if (!event->spontaneous())
        SetLoaded(true);
}

void AudioSettingsBox::hideEvent(QHideEvent* event)
{
    if (!event->spontaneous())
        SetLoaded(false);
    QWidget::hideEvent(event);
}

void AudioSettingsBox::SetLoaded(bool loaded)
{
    // Repeated calls with the same state stop here, so the view model gets one unload for each
    // load. The flag changes before the view model is called, so a nested call with the same state
    // also returns at once.
    if (loaded == m_loaded)
        return;
    m_loaded = loaded;
    if (loaded)
        m_viewModel->OnViewLoaded();
    else
        m_viewModel->OnViewUnloaded();
}

} // namespace Devices::TarnE::Views
