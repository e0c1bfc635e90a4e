/*
 * Builds the settings panel of one input strip and ties its four controls to the strip's view
 * model. The constructor first names and lays out the controls, then connects them, so each
 * binding finds its control in place. The trim dial uses a plain subscription for the way back to
 * the view model and a binding for the way in. The delay list matches by the delay itself instead
 * of by position, and the two check boxes go through the shared switch helper.
 */
#include "devices/corlaspeakers/views/operation/InputSettings.h"

#include "devices/corlaspeakers/views/operation/StripParts.h"
#include "vt/controls/Bindings.h"
#include "vt/controls/PotControl.h"
#include "vt/device/views/ListBindings.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QSignalBlocker>
#include <QVBoxLayout>

namespace Devices::CorlaSpeakers::Views::Operation
{

using Vt::Device::Views::ListBindings;

InputSettings::InputSettings(ViewModels::Operation::IInputChannelVm& viewModel, QWidget* parent)
    : QWidget(parent), m_viewModel(viewModel), m_trim(new Vt::Controls::PotControl(this)),
      m_delay(new QComboBox(this)), m_filter(new QCheckBox(QStringLiteral("Filter"), this)),
      m_enable(new QCheckBox(QStringLiteral("Enable"), this))
{
    setObjectName(QStringLiteral("inputSettings"));
    m_trim->setObjectName(QStringLiteral("trim"));
    m_delay->setObjectName(QStringLiteral("delay"));
    m_filter->setObjectName(QStringLiteral("filter"));
    m_filter->setToolTip(QStringLiteral("Speech filter"));
    m_enable->setObjectName(QStringLiteral("enable"));
    m_enable->setToolTip(QStringLiteral("The speaker's own buttons may select this input"));
    StripParts::SetUpDial(*m_trim, QStringLiteral("dB"));

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 4, 0, 0);
    layout->setSpacing(6);
    layout->addWidget(StripParts::DimLabel(QStringLiteral("Trim"), this), 0, Qt::AlignHCenter);
    layout->addWidget(m_trim, 0, Qt::AlignHCenter);
    layout->addWidget(StripParts::DimLabel(QStringLiteral("Delay"), this));
    layout->addWidget(m_delay);
    layout->addWidget(m_filter);
    layout->addWidget(m_enable);

    // The dial reports two numbers with each change, and just the second, the new value, goes on
    // to the view model.
    m_trimSubscription = m_trim->OnValueChanged.Subscribe([this](std::int32_t, std::int32_t value)
                                                          { m_viewModel.OnTrimChanged(value); });

    m_bindings = std::make_unique<Vt::Controls::Bindings>(*this);
    auto& vm = m_viewModel;
    // The formatter is set before the trim is bound, because it gives the dial the range the trim
    // lies in.
    m_bindings->OneTime([this, &vm] { m_trim->SetFormatter(vm.TrimPotFormatter()); });
    m_bindings->OneWay(vm, vm.cTrimProperty, [this, &vm] { m_trim->SetValue(vm.Trim()); });
    m_bindings->OneTime(
        [this, &vm]
        {
            // Adding the first item to an empty combo box selects it and emits
            // currentIndexChanged. Blocked here, filling the list can't be taken for a choice by
            // the user and written back as a delay.
            const QSignalBlocker blocker(m_delay);
            m_delay->clear();
            for (const std::int32_t ms : vm.Delays())
                m_delay->addItem(QStringLiteral("%1 ms").arg(ms), ms);
            // Undoes the selection that the first added item caused, so the list shows nothing
            // until the delay binding picks an entry.
            m_delay->setCurrentIndex(-1);
        });
    // The delay is looked up in the item data. With delays 0, 5 and 10, for example, 5 selects
    // index 1, while 7 isn't found and gives -1, which clears the selection.
    m_bindings->TwoWay(
        vm, vm.cDelayProperty, [this, &vm] { m_delay->setCurrentIndex(m_delay->findData(vm.Delay())); },
        m_delay, &QComboBox::currentIndexChanged,
        [this, &vm]
        {
            // An index of -1 has no data, and toInt would turn it into a delay of 0, so a cleared
            // selection is not written back.
            if (m_delay->currentIndex() >= 0)
                vm.SetDelay(m_delay->currentData().toInt());
        });
    ListBindings::BindSwitch(
        *m_bindings, *m_filter, vm, vm.cFilterEnabledProperty, [&vm] { return vm.FilterEnabled(); },
        [&vm](bool on) { vm.SetFilterEnabled(on); });
    ListBindings::BindSwitch(
        *m_bindings, *m_enable, vm, vm.cIsEnabledProperty, [&vm] { return vm.IsEnabled(); },
        [&vm](bool on) { vm.SetIsEnabled(on); });
}

InputSettings::~InputSettings() = default;

} // namespace Devices::CorlaSpeakers::Views::Operation
