/*
 * Builds the microphone panel and keeps at most one current box in it. Opening makes a gain box,
 * swapping drops the current box before the other is made, and closing leaves none. OpenPanel and
 * ShowBox do all the switching, for the stored state as well as for clicks. Without a view model
 * they still set visibility and glyphs but make no box. Meter peaks take a separate path:
 * UpdateMeters picks one entry by the index that SetViewModel copied.
 */
#include "devices/solvane/views/operation/InputSettings.h"

#include "devices/solvane/views/operation/SettingsBox.h"
#include "devices/solvanecommon/views/operation/GainBox.h"
#include "platform/UnhandledException.h"
#include "vt/controls/Theme.h"
#include "vt/controls/meters/BarMeter.h"
#include "vt/device/views/ViewUtils.h"

#include <QHBoxLayout>
#include <QToolButton>
#include <QVBoxLayout>

namespace Devices::Solvane::Views::Operation
{

using Vt::Device::Views::ViewUtils;

// The string is built on the first call and then kept, so the returned reference stays valid for
// callers. The other glyph functions work the same way.
const QString& InputSettings::OpenGlyph()
{
    static const QString glyph(QChar(0x25BE)); // ▾: the panel folds away upwards
    return glyph;
}

const QString& InputSettings::ClosedGlyph()
{
    static const QString glyph(QChar(0x25B8)); // ▸: the panel unfolds
    return glyph;
}

const QString& InputSettings::SettingsGlyph()
{
    static const QString glyph(QChar(0x2699)); // ⚙: to the settings box
    return glyph;
}

const QString& InputSettings::GainGlyph()
{
    static const QString glyph(QChar(0x25D4)); // ◔: back to the gain pot
    return glyph;
}

InputSettings::InputSettings(QWidget* parent)
    : ControlPanel(parent), m_buttonShow(new QToolButton), m_buttonSettings(new QToolButton),
      m_meter(new Vt::Controls::BarMeter), m_panel(new QWidget)
{
    setObjectName(QStringLiteral("inputGain"));
    SetCaption(QStringLiteral("Microphone"));
    SetMinCaptionHeight(24);
    SetHeaderMargin(QMargins(4, 0, 4, 0));
    m_meter->setObjectName(QStringLiteral("x_meter"));
    m_panel->setObjectName(QStringLiteral("panel"));
    ViewUtils::SetUpHeaderButton(*m_buttonSettings, "buttonSettings", SettingsGlyph(),
                                 QStringLiteral("Input settings"));
    ViewUtils::SetUpHeaderButton(*m_buttonShow, "buttonShow", ClosedGlyph(),
                                 QStringLiteral("Microphone panel"));
    AddButton(m_buttonSettings);
    AddButton(m_buttonShow);

    const auto& theme = Vt::Controls::Theme::Application();
    // The bar is shortened to 60% of the theme's strip meter: a theme length of 200 gives 120
    // here.
    m_meter->SetBarLength(theme.Double(QStringLiteral("stripMeterLength")) * 0.6);
    m_meter->SetBarWidth(theme.Double(QStringLiteral("stripMeterWidth")));
    m_meter->SetLabelsPosition(Vt::Controls::MeterLabelsPosition::Left);
    m_meter->SetFontSize(9);
    m_meter->SetForeground(theme.Color(QStringLiteral("brushTextDim")));

    auto* box = new QVBoxLayout(m_panel);
    box->setContentsMargins(0, 0, 0, 0);
    auto* content = new QWidget;
    auto* row = new QHBoxLayout(content);
    row->setContentsMargins(4, 4, 4, 6);
    row->setSpacing(10);
    row->addWidget(m_meter, 0, Qt::AlignTop);
    row->addWidget(m_panel, 1, Qt::AlignTop);
    SetContent(content);
    // Starts closed while no view model is set, so nothing is stored or refreshed; SetViewModel
    // applies the kept state later.
    OpenPanel(false);

    connect(m_buttonShow, &QToolButton::clicked, this, [this] { OnShowClicked(); });
    connect(m_buttonSettings, &QToolButton::clicked, this, [this] { OnSettingsClicked(); });
}

InputSettings::~InputSettings() = default;

void InputSettings::SetViewModel(ViewModels::Operation::IVoiceVm* viewModel)
{
    m_viewModel = viewModel;
    if (!m_viewModel)
        return;
    // Copied here so that UpdateMeters needs no call to the view model; a new view model must come
    // through this method to move the index.
    m_meterIndex = m_viewModel->MeterIndex();
    // Goes to OpenPanel and not through the click handler, so restoring the state does not write
    // it back.
    OpenPanel(m_viewModel->IsMicPanelOpen());
}

bool InputSettings::IsPanelOpen() const
{
    // The panel widget's own visibility is the only record of open or closed, so changes to it
    // belong in OpenPanel.
    return ViewUtils::IsShown(*m_panel);
}

void InputSettings::OpenPanel(bool open)
{
    ViewUtils::SetVisible(*m_panel, open);
    ViewUtils::SetVisible(*m_buttonSettings, open);
    m_buttonShow->setText(open ? OpenGlyph() : ClosedGlyph());
    if (open)
    {
        // Opening starts with the gain box even if the settings box was showing when the panel
        // closed.
        ShowBox(BoxType::Gain);
        if (m_viewModel)
            m_viewModel->RefreshStatus();
    }
    else if (m_box)
    {
        // Hidden first because deleteLater keeps the widget until the event loop runs; the pointer
        // is cleared at once so Box() gives null.
        m_box->hide();
        m_box->deleteLater();
        m_box = nullptr;
    }
}

void InputSettings::ShowBox(BoxType type)
{
    if (m_box)
    {
        m_box->hide();
        m_box->deleteLater();
        m_box = nullptr;
    }
    // Recorded before the view model check, so the glyph and the next swap agree even when no box
    // is made.
    m_boxType = type;
    m_buttonSettings->setText(type == BoxType::Gain ? SettingsGlyph() : GainGlyph());
    if (!m_viewModel)
        return;
    if (type == BoxType::Gain)
        m_box = new SolvaneCommon::Views::Operation::GainBox(*m_viewModel, m_panel);
    else
        m_box = new SettingsBox(*m_viewModel, m_panel);
    m_panel->layout()->addWidget(m_box);
    m_box->show();
}

void InputSettings::OnShowClicked()
{
    // Read before OpenPanel changes the visibility, then used for both the display and the store.
    const bool open = !IsPanelOpen();
    OpenPanel(open);
    // The panel keeps the state the click gave it whatever the store answers; the store logs
    // its own failure.
    if (m_viewModel)
        Platform::UnhandledException::Observe(m_viewModel->SetMicPanelOpen(open));
}

void InputSettings::OnSettingsClicked()
{
    // ShowBox asks for no status itself, so the swap does it here; OpenPanel makes its own
    // request.
    ShowBox(m_boxType == BoxType::Gain ? BoxType::Settings : BoxType::Gain);
    if (m_viewModel)
        m_viewModel->RefreshStatus();
}

void InputSettings::UpdateMeters(std::span<const std::uint8_t> peaks)
{
    // A span too short for the index leaves the meter at its last value: index 3 needs at least
    // four peaks.
    if (m_meterIndex < peaks.size())
        m_meter->SetValueL(peaks[m_meterIndex]);
}

} // namespace Devices::Solvane::Views::Operation
