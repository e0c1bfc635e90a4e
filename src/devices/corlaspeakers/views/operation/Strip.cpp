/*
 * Assembles a strip from caption, caller's control, meter and a settings frame that starts hidden,
 * and keeps it in step with two view models. The settings button only flips a flag in the strip's
 * view model; the change notice that comes back is what creates or removes the settings view.
 * Meter values take a separate path, through UpdateMeters, and reach the bar without a binding.
 */
#include "devices/corlaspeakers/views/operation/Strip.h"

#include "devices/corlaspeakers/views/operation/StripParts.h"
#include "vt/controls/Bindings.h"
#include "vt/controls/meters/BarMeter.h"
#include "vt/device/views/ViewUtils.h"

#include <QToolButton>
#include <QVBoxLayout>

namespace Devices::CorlaSpeakers::Views::Operation
{

using Vt::Device::Views::ViewUtils;

Strip::Strip(ViewModels::Operation::IFunctionVm& functionVm, ViewModels::Operation::IStripVm& stripVm,
             Vt::Common::Views::IViewFactory& viewFactory, QWidget* controls, QWidget* parent)
    : ControlPanel(parent), m_functionVm(functionVm), m_stripVm(stripVm), m_viewFactory(viewFactory),
      m_meterIndex(stripVm.MeterIndex()), m_settingsButton(new QToolButton(this)),
      m_meter(new Vt::Controls::BarMeter), m_settingsFrame(new QWidget),
      m_settingsLayout(new QVBoxLayout(m_settingsFrame))
{
    SetMinCaptionHeight(24);
    SetHeaderMargin(QMargins(4, 0, 2, 0));
    ViewUtils::SetUpHeaderButton(
        *m_settingsButton, "buttonStripSettings", QStringLiteral("\u2699"),
        QStringLiteral("Show or hide the settings of %1").arg(ViewUtils::ToQString(stripVm.Label())));
    // The click doesn't touch the view directly. Settings opened from elsewhere, such as the page
    // header, therefore take the same path through PropertyChanged as a click here.
    connect(m_settingsButton, &QToolButton::clicked, this,
            [this] { m_stripVm.SetShowSettings(!m_stripVm.ShowSettings()); });
    AddButton(m_settingsButton);

    m_meter->setObjectName(QStringLiteral("meter"));
    StripParts::SetUpMeter(*m_meter);
    m_settingsFrame->setObjectName(QStringLiteral("settings"));
    m_settingsLayout->setContentsMargins(0, 0, 0, 0);
    // An explicitly hidden widget stays hidden when its parent is shown, so the empty frame takes
    // no room until ShowSettings makes it visible.
    m_settingsFrame->hide();

    auto* content = new QWidget;
    content->setFixedWidth(StripParts::StripWidth());
    auto* layout = new QVBoxLayout(content);
    layout->setContentsMargins(4, 4, 4, 6);
    layout->setSpacing(8);
    layout->addWidget(controls, 0, Qt::AlignHCenter);
    layout->addWidget(m_meter, 0, Qt::AlignHCenter);
    layout->addWidget(m_settingsFrame);
    layout->addStretch(1);
    SetContent(content);

    // ShowSettings is handled here for every strip, and the other names go to the virtual hook, so
    // a derived strip's override never sees that one.
    m_stripSubscription = m_stripVm.PropertyChanged().Subscribe(
        [this](std::string_view name)
        {
            if (name == m_stripVm.cShowSettingsProperty)
                ShowSettings(m_stripVm.ShowSettings());
            else
                OnStripPropertyChanged(name);
        });

    m_bindings = std::make_unique<Vt::Controls::Bindings>(*this);
    m_bindings->OneTime([this] { SetCaption(ViewUtils::ToQString(m_stripVm.Label())); });
    m_bindings->OneWay(
        m_functionVm, m_functionVm.cIsAliveProperty,
        [this]
        { SetCaptionBrush(ViewUtils::BoolToBrush(m_functionVm.IsAlive(), "brushTextAlive:brushTextDead")); });
}

Strip::~Strip() = default;

void Strip::OnStripPropertyChanged(std::string_view)
{
}

void Strip::UpdateMeters(std::span<const std::uint8_t> peaks)
{
    // A strip without a matching entry leaves its meter as it is. With 8 peaks, indexes 0 to 7 are
    // drawn, while -1 and 8 return here. The sign is tested before the cast to an unsigned type.
    if (m_meterIndex < 0 || static_cast<std::size_t>(m_meterIndex) >= peaks.size())
        return;
    m_meter->SetValueL(peaks[static_cast<std::size_t>(m_meterIndex)]);
}

void Strip::ShowSettings(bool show)
{
    // The old view goes even when show is true, so two openings in a row replace the view instead
    // of stacking a second one below it.
    if (m_settingsView)
    {
        // deleteLater waits for the event loop, so the old view is hidden and taken out of the
        // layout at once. The delay also lets an event handler of that view finish if it led to
        // this call.
        m_settingsView->hide();
        m_settingsLayout->removeWidget(m_settingsView);
        m_settingsView->deleteLater();
        m_settingsView = nullptr;
    }
    if (show)
        m_settingsView = m_viewFactory.CreateView(m_stripVm.SettingsViewType(), &m_stripVm);
    // With show false, or when the factory returns null, there is nothing to add and the frame
    // below is hidden.
    if (m_settingsView)
        m_settingsLayout->addWidget(m_settingsView);
    // Shown and hidden with its view, so that a strip gives its room back when it closes.
    m_settingsFrame->setVisible(m_settingsView != nullptr);
}

} // namespace Devices::CorlaSpeakers::Views::Operation
