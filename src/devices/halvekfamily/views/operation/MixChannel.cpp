/*
 * Builds one strip of volume pot, arc meter and pan slider and connects it to its view model.
 * Values travel in two separate lanes: one-way bindings bring volume and pan into the controls,
 * and the OnValueChanged subscriptions carry changes out with their id. The meter index and the
 * stereo choice are read once at construction, so a strip whose pairing changes has to be made
 * anew. UpdateMeters uses both to take one or two neighbouring bytes from the page's peaks.
 */
#include "devices/halvekfamily/views/operation/MixChannel.h"

#include "devices/halvekfamily/FamilyDefs.h"
#include "devices/halvekfamily/views/Defs.h"
#include "devices/halvekfamily/views/operation/PanelParts.h"
#include "vt/controls/Bindings.h"
#include "vt/controls/MicroSlider.h"
#include "vt/controls/PotControl.h"
#include "vt/controls/meters/ArcMeter.h"
#include "vt/device/views/ViewUtils.h"

#include <QVBoxLayout>

namespace Devices::HalvekFamily::Views::Operation
{

using Vt::Device::Views::ViewUtils;

// The load and unload callbacks hold the view model and not this, since the base class may call
// the unload one after this class's members are destroyed.
MixChannel::MixChannel(ViewModels::Operation::IMixChannelVm& viewModel, QWidget* parent)
    : LoadedPanel([&viewModel] { viewModel.OnViewLoaded(); }, [&viewModel] { viewModel.OnViewUnloaded(); },
                  parent),
      m_viewModel(viewModel), m_meterIndex(viewModel.MeterIndex()),
      m_isStereo(viewModel.Pairing() == Vt::Device::Types::ChannelPairing::Stereo),
      m_volume(new Vt::Controls::PotControl), m_meter(new Vt::Controls::ArcMeter),
      m_pan(new Vt::Controls::MicroSlider)
{
    setObjectName(QStringLiteral("mixChannel"));
    m_volume->setObjectName(QStringLiteral("volumePot"));
    m_volume->SetDialBrush(PanelParts::ThemeBrush("brushDialBlue"));
    m_volume->SetForeground(PanelParts::ThemeBrush("brushTextNormal"));
    m_meter->setObjectName(QStringLiteral("x_meter"));
    m_meter->SetWidth(56);
    m_meter->SetHeight(56);
    m_meter->SetThickness(4);
    // Has to agree with UpdateMeters, which sets a right value under the same flag.
    if (m_isStereo)
        m_meter->SetIsStereo(true);
    m_pan->setObjectName(QStringLiteral("panSlider"));
    // The pan limits are in place before the binding below brings the first pan value.
    m_pan->SetMinValue(FamilyDefs::MinPan);
    m_pan->SetMaxValue(FamilyDefs::MaxPan);

    auto* content = new QWidget;
    auto* column = new QVBoxLayout(content);
    // A short foot: with the mix panel's scroll bar below, the strip fits the panel's height.
    column->setContentsMargins(4, 4, 4, 2);
    column->setSpacing(6);
    column->addWidget(m_volume, 0, Qt::AlignHCenter);
    column->addWidget(m_meter, 0, Qt::AlignHCenter);
    column->addWidget(m_pan);
    column->addStretch(1);
    // The caption is taken once from the view model's label; no binding follows it afterwards.
    PanelParts::SetUp(*this, ViewUtils::ToQString(viewModel.Label()), content, false);

    m_volumeSubscription = m_volume->OnValueChanged.Subscribe([this](std::int32_t id, std::int32_t value)
                                                              { m_viewModel.OnVolumeChanged(id, value); });
    m_panSubscription = m_pan->OnValueChanged.Subscribe([this](std::int32_t id, std::int32_t value)
                                                        { m_viewModel.OnPanChanged(id, value); });

    // Made last, when the controls exist. The one-time step with the formatters stands before the
    // two value bindings, so the first volume and pan are already shown in the right format.
    m_bindings = std::make_unique<Vt::Controls::Bindings>(*this);
    auto& vm = m_viewModel;
    m_bindings->OneTime(
        [this]
        {
            m_volume->SetFormatter(Defs::Shared(FamilyDefs::VolumePotFormatter()));
            m_pan->SetFormatter(Defs::Shared(FamilyDefs::PanFormatter()));
        });
    m_bindings->OneWay(vm, vm.cVolumeProperty, [this, &vm] { m_volume->SetValue(vm.Volume()); });
    m_bindings->OneWay(vm, vm.cPanProperty, [this, &vm] { m_pan->SetValueProperty(vm.Pan()); });
}

// Defined where Bindings is a complete type, which the unique_ptr member needs.
MixChannel::~MixChannel() = default;

void MixChannel::UpdateMeters(std::span<const std::uint8_t> peaks)
{
    // The page always hands the whole array; a shorter one is refused, never read past.
    const std::uint32_t last = m_isStereo ? m_meterIndex + 1 : m_meterIndex;
    // Checking the highest index covers both channels. A stereo strip at index 6 of 8 peaks reads
    // 6 and 7; at index 7 it would need 8, so the whole update is dropped and the left side does
    // not move alone.
    if (last >= peaks.size())
        return;
    m_meter->SetValueL(peaks[m_meterIndex]);
    if (m_isStereo)
        m_meter->SetValueR(peaks[m_meterIndex + 1]);
}

} // namespace Devices::HalvekFamily::Views::Operation
