/*
 * Builds the output strip's settings panel: three labelled combo boxes, each bound to the view
 * model by the position of the chosen entry. The boxes are created and laid out first and the
 * bindings come last. All three follow one pattern, in which the view model supplies the texts and
 * the current index and receives the index the user picks.
 */
#include "devices/corlaspeakers/views/operation/OutputSettings.h"

#include "devices/corlaspeakers/views/operation/StripParts.h"
#include "vt/controls/Bindings.h"
#include "vt/device/views/ListBindings.h"

#include <QComboBox>
#include <QLabel>
#include <QVBoxLayout>

namespace Devices::CorlaSpeakers::Views::Operation
{

using Vt::Device::Views::ListBindings;

OutputSettings::OutputSettings(ViewModels::Operation::IOutputVm& viewModel, QWidget* parent)
    : QWidget(parent), m_viewModel(viewModel), m_minVolume(new QComboBox(this)),
      m_volumeLimit(new QComboBox(this)), m_volumeBoost(new QComboBox(this))
{
    setObjectName(QStringLiteral("outputSettings"));
    m_minVolume->setObjectName(QStringLiteral("minVolume"));
    m_volumeLimit->setObjectName(QStringLiteral("volumeLimit"));
    m_volumeBoost->setObjectName(QStringLiteral("volumeBoost"));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 4, 0, 0);
    layout->setSpacing(4);
    layout->addWidget(StripParts::DimLabel(QStringLiteral("Min volume"), this));
    layout->addWidget(m_minVolume);
    layout->addWidget(StripParts::DimLabel(QStringLiteral("Limit"), this));
    layout->addWidget(m_volumeLimit);
    layout->addWidget(StripParts::DimLabel(QStringLiteral("Boost"), this));
    layout->addWidget(m_volumeBoost);

    m_bindings = std::make_unique<Vt::Controls::Bindings>(*this);
    auto& vm = m_viewModel;
    // The index counts within the list that MinVolumes returns, so the texts and the index have to
    // come from the same view model. With three entries, for example, the last one is index 2.
    ListBindings::BindList(
        *m_bindings, *m_minVolume, vm, vm.cMinVolumeIndexProperty, [&vm] { return vm.MinVolumes(); },
        [&vm] { return vm.MinVolumeIndex(); }, [&vm](std::int32_t i) { vm.SetMinVolumeIndex(i); });
    ListBindings::BindList(
        *m_bindings, *m_volumeLimit, vm, vm.cVolumeLimitIndexProperty, [&vm] { return vm.VolumeLimits(); },
        [&vm] { return vm.VolumeLimitIndex(); }, [&vm](std::int32_t i) { vm.SetVolumeLimitIndex(i); });
    ListBindings::BindList(
        *m_bindings, *m_volumeBoost, vm, vm.cVolumeBoostIndexProperty, [&vm] { return vm.VolumeBoosts(); },
        [&vm] { return vm.VolumeBoostIndex(); }, [&vm](std::int32_t i) { vm.SetVolumeBoostIndex(i); });
}

// The members go before the QWidget base, which deletes the child widgets, so the bindings are
// destroyed while the combo boxes still exist.
OutputSettings::~OutputSettings() = default;

} // namespace Devices::CorlaSpeakers::Views::Operation
