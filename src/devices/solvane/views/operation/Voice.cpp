/*
 * Stacks the microphone input above a grid of control clusters and hands each its view model. The
 * widgets are built once in the constructor, while SetVoiceVm may run again to tie them to another
 * voice. Meter peaks bypass the bindings and go straight to the input.
 */
#include "devices/solvane/views/operation/Voice.h"

#include "devices/solvane/DeviceDefs.h"
#include "devices/solvane/views/operation/ControlCluster.h"
#include "devices/solvane/views/operation/InputSettings.h"
#include "vt/controls/Bindings.h"
#include "vt/device/views/ViewUtils.h"

#include <QGridLayout>
#include <QVBoxLayout>

namespace Devices::Solvane::Views::Operation
{

using Vt::Device::Views::ViewUtils;

namespace
{

constexpr int cColumns = 3;

} // namespace

Voice::Voice(QWidget* parent) : ControlPanel(parent), m_inputGain(new InputSettings)
{
    setObjectName(QStringLiteral("voice"));
    SetMinCaptionHeight(24);
    SetHeaderMargin(QMargins(4, 0, 4, 0));
    auto* content = new QWidget;
    auto* column = new QVBoxLayout(content);
    column->setContentsMargins(4, 4, 4, 4);
    column->setSpacing(6);
    column->addWidget(m_inputGain);
    auto* panel = new QWidget;
    panel->setObjectName(QStringLiteral("panel"));
    auto* grid = new QGridLayout(panel);
    grid->setContentsMargins(0, 0, 0, 0);
    grid->setHorizontalSpacing(6);
    grid->setVerticalSpacing(8);
    for (std::uint32_t i = 0; i < DeviceDefs::NumMixControlsPerVoice; ++i)
    {
        auto* cluster = new ControlCluster(panel);
        cluster->setObjectName(QStringLiteral("controlCluster%1").arg(i + 1));
        m_clusters.push_back(cluster);
        // Fills row by row: i = 5 lands in row 1, column 2, under the object name controlCluster6.
        grid->addWidget(cluster, static_cast<int>(i) / cColumns, static_cast<int>(i) % cColumns);
    }
    column->addWidget(panel);
    column->addStretch(1);
    SetContent(content);
}

Voice::~Voice() = default;

void Voice::SetVoiceVm(ViewModels::Operation::IVoiceVm* voiceVm)
{
    m_voiceVm = voiceVm;
    // Dropped before the new view model is used, because the old lambdas refer to the previous
    // one.
    m_bindings.reset();
    if (!m_voiceVm)
        return;
    auto& vm = *m_voiceVm;
    const auto clusters = vm.ControlClusterVms();
    // Clusters beyond the view model's list get null: with nine clusters and six view models, the
    // last three are cleared.
    for (std::size_t i = 0; i < m_clusters.size(); ++i)
        m_clusters[i]->SetViewModel(i < clusters.size() ? clusters[i] : nullptr);
    m_inputGain->SetViewModel(&vm);
    m_bindings = std::make_unique<Vt::Controls::Bindings>(*this);
    // The label is read as a one-time value, while the caption colour below follows its property.
    m_bindings->OneTime([this, &vm] { SetCaption(ViewUtils::ToQString(vm.Label())); });
    m_bindings->OneWay(
        vm, vm.cIsAliveProperty,
        [this, &vm]
        { SetCaptionBrush(ViewUtils::BoolToBrush(vm.IsAlive(), "brushTextAlive:brushTextDead")); });
    // A voice already on screen gets no show event from this call, so the new bindings are loaded
    // here.
    if (isVisible())
        m_bindings->Load();
}

void Voice::UpdateMeters(std::span<const std::uint8_t> peaks)
{
    m_inputGain->UpdateMeters(peaks);
}

} // namespace Devices::Solvane::Views::Operation
