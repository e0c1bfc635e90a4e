/*
 * Builds the voice's widgets once and rewires them each time a view model is set. The constructor
 * lays out the meter, the microphone panel and the mix clusters in a row; SetVoiceVm hands the
 * clusters their view models, makes a new gain box and binds the caption, the label and the
 * compressor box. OpenMicPanel changes the look for both the restored state and a click, and only
 * the click handler stores it. Meter levels bypass the bindings and arrive as an array of peaks.
 */
#include "devices/orvik/views/operation/Voice.h"

#include "devices/orvik/DeviceDefs.h"
#include "devices/orvik/views/operation/ControlCluster.h"
#include "devices/solvanecommon/views/operation/GainBox.h"
#include "platform/UnhandledException.h"
#include "vt/controls/Bindings.h"
#include "vt/controls/Theme.h"
#include "vt/controls/meters/BarMeter.h"
#include "vt/device/views/ViewUtils.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QToolButton>
#include <QVBoxLayout>

namespace Devices::Orvik::Views::Operation
{

using Vt::Device::Views::ViewUtils;

const QString& Voice::OpenGlyph()
{
    // Built on the first call and shared by all voices, so the returned reference stays valid.
    static const QString glyph(QChar(0x25C2)); // ◂: the panel folds away to the left
    return glyph;
}

const QString& Voice::ClosedGlyph()
{
    static const QString glyph(QChar(0x25B8)); // ▸: the panel unfolds
    return glyph;
}

Voice::Voice(QWidget* parent)
    : ControlPanel(parent), m_buttonShow(new QToolButton), m_meter(new Vt::Controls::BarMeter),
      m_micPanel(new QWidget), m_label(new QLabel),
      m_options(new QCheckBox(QStringLiteral("Slow compressor")))
{
    setObjectName(QStringLiteral("voice"));
    SetMinCaptionHeight(24);
    SetHeaderMargin(QMargins(4, 0, 4, 0));
    m_meter->setObjectName(QStringLiteral("x_meter"));
    m_micPanel->setObjectName(QStringLiteral("micPanel"));
    m_label->setObjectName(QStringLiteral("label"));
    m_options->setObjectName(QStringLiteral("options"));
    ViewUtils::SetUpHeaderButton(*m_buttonShow, "buttonShow", ClosedGlyph(),
                                 QStringLiteral("Microphone panel"));
    AddButton(m_buttonShow);

    const auto& theme = Vt::Controls::Theme::Application();
    // The bar takes 60 percent of the theme's strip length: a length of 200 would give 120.
    m_meter->SetBarLength(theme.Double(QStringLiteral("stripMeterLength")) * 0.6);
    m_meter->SetBarWidth(theme.Double(QStringLiteral("stripMeterWidth")));
    m_meter->SetFontSize(9);
    m_meter->SetForeground(theme.Color(QStringLiteral("brushTextDim")));

    auto* content = new QWidget;
    auto* row = new QHBoxLayout(content);
    row->setContentsMargins(4, 4, 4, 6);
    row->setSpacing(8);
    auto* meterPanel = new QWidget;
    meterPanel->setObjectName(QStringLiteral("meterPanel"));
    auto* meterColumn = new QVBoxLayout(meterPanel);
    meterColumn->setContentsMargins(0, 0, 0, 0);
    meterColumn->addWidget(m_meter, 0, Qt::AlignTop);
    row->addWidget(meterPanel, 0, Qt::AlignTop);
    auto* mic = new QVBoxLayout(m_micPanel);
    mic->setContentsMargins(0, 0, 0, 0);
    mic->setSpacing(6);
    mic->addWidget(m_label);
    mic->addWidget(m_options);
    row->addWidget(m_micPanel, 0, Qt::AlignTop);
    auto* panel = new QWidget;
    panel->setObjectName(QStringLiteral("panel"));
    auto* clusters = new QHBoxLayout(panel);
    clusters->setContentsMargins(0, 0, 0, 0);
    clusters->setSpacing(6);
    for (std::uint32_t i = 0; i < DeviceDefs::NumMixControlsPerVoice; ++i)
    {
        // The panel owns the clusters through Qt's parent link; m_clusters only points at them, in
        // display order.
        auto* cluster = new ControlCluster(panel);
        cluster->setObjectName(QStringLiteral("controlCluster%1").arg(i + 1));
        m_clusters.push_back(cluster);
        clusters->addWidget(cluster, 0, Qt::AlignTop);
    }
    row->addWidget(panel, 0, Qt::AlignTop);
    row->addStretch(1);
    SetContent(content);
    // Starts closed without storing anything, since the view model that knows the kept state comes
    // later.
    OpenMicPanel(false);

    connect(m_buttonShow, &QToolButton::clicked, this, [this] { OnShowClicked(); });
}

Voice::~Voice() = default;

// Can be called again with another view model, or with null, which drops the bindings and the gain
// box and stops there.
void Voice::SetVoiceVm(SolvaneCommon::ViewModels::Operation::IVoiceVm* voiceVm)
{
    m_voiceVm = voiceVm;
    // The bound handlers capture the former view model by reference, so they go before anything is
    // wired to the new one.
    m_bindings.reset();
    if (m_inputControl)
    {
        // deleteLater waits for the event loop; hiding first keeps the old box from showing beside
        // its replacement until then.
        m_inputControl->hide();
        m_inputControl->deleteLater();
        m_inputControl = nullptr;
    }
    if (!m_voiceVm)
        return;
    auto& vm = *m_voiceVm;
    m_meterIndex = vm.MeterIndex();
    const auto clusters = vm.ControlClusterVms();
    // Clusters and view models pair by position. With eight clusters and six view models the last
    // two clusters get null; surplus view models are ignored.
    for (std::size_t i = 0; i < m_clusters.size(); ++i)
        m_clusters[i]->SetViewModel(i < clusters.size() ? clusters[i] : nullptr);
    m_inputControl = new SolvaneCommon::Views::Operation::GainBox(vm);
    m_inputControl->setObjectName(QStringLiteral("inputControl"));
    // Index 1 puts the gain box between the label (0) and the compressor box, which moves down to
    // 2. The old box may still await deletion, but it was inserted at the same place, so the new
    // one still follows the label.
    static_cast<QVBoxLayout*>(m_micPanel->layout())->insertWidget(1, m_inputControl, 0, Qt::AlignHCenter);
    // The zero-based index becomes a letter: 0 gives "Input A", 2 gives "Input C".
    const QString name = QStringLiteral("Input %1").arg(QChar(static_cast<char16_t>(u'A' + vm.Index())));
    m_label->setText(name);
    SetCaption(ViewUtils::ToQString(vm.Label()));

    m_bindings = std::make_unique<Vt::Controls::Bindings>(*this);
    m_bindings->OneWay(vm, vm.cIsAliveProperty,
                       [this, &vm]
                       {
                           const QBrush brush =
                               ViewUtils::BoolToBrush(vm.IsAlive(), "brushTextAlive:brushTextDead");
                           SetCaptionBrush(brush);
                           ViewUtils::SetForeground(*m_label, brush);
                       });
    // Only the user's click is written back; a reported speed reaches the box without a send.
    m_bindings->TwoWay(
        vm, vm.cCompressorSlowProperty, [this, &vm] { m_options->setChecked(vm.CompressorSlow()); },
        m_options, &QCheckBox::clicked, [this, &vm] { vm.SetCompressorSlow(m_options->isChecked()); });
    // Applies the kept state directly, not through OnShowClicked, so restoring it does not store
    // it again.
    OpenMicPanel(vm.IsMicPanelOpen());
    // A voice already on screen loads the new bindings at once; a hidden one does not load here.
    if (isVisible())
        m_bindings->Load();
}

bool Voice::IsMicPanelOpen() const
{
    // Reads the panel's own hidden flag. isVisible would also be false while a parent is hidden,
    // so an open panel on a page not yet shown would count as closed.
    return !m_micPanel->isHidden();
}

void Voice::OpenMicPanel(bool open)
{
    // The meter's scale shows beside an open panel only; its drawing follows the new look.
    m_meter->SetLabelsPosition(open ? Vt::Controls::MeterLabelsPosition::Right
                                    : Vt::Controls::MeterLabelsPosition::None);
    if (m_meter->IsReady())
        m_meter->GetContext();
    // The scale changes the width the meter wants, so the layout is told to ask for its size
    // again.
    m_meter->updateGeometry();
    ViewUtils::SetVisible(*m_micPanel, open);
    m_buttonShow->setText(open ? OpenGlyph() : ClosedGlyph());
}

void Voice::OnShowClicked()
{
    // The widget itself holds the state, so a click works even with no view model; the new state
    // is then shown but not stored.
    const bool open = !IsMicPanelOpen();
    OpenMicPanel(open);
    // The panel keeps the state the click gave it whatever the store answers; the store logs its
    // own failure.
    if (m_voiceVm)
        Platform::UnhandledException::Observe(m_voiceVm->SetMicPanelOpen(open));
}

void Voice::UpdateMeters(std::span<const std::uint8_t> peaks)
{
    // Peaks are picked by the voice's own meter index. An array too short for it, such as 5 peaks
    // for index 5, leaves the last level standing.
    if (m_meterIndex < peaks.size())
        m_meter->SetValueL(peaks[m_meterIndex]);
}

} // namespace Devices::Orvik::Views::Operation
