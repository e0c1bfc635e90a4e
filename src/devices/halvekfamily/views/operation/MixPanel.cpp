/*
 * Holds the frame that the mix panels are built on: a close button, a stereo meter and a scrolling
 * row of strips. A derived panel runs the protected constructor, may add its own controls to
 * Row(), then calls Finish, which appends the strips behind them and installs the content.
 * ShowStrips has the Populator fill the strips from descriptors. Peaks go to the panel's meter
 * first and then to each strip that takes them.
 */
#include "devices/halvekfamily/views/operation/MixPanel.h"

#include "vt/controls/Populator.h"
#include "vt/controls/StackPanel.h"
#include "vt/controls/meters/BarMeter.h"
#include "vt/device/views/ViewUtils.h"

#include <QHBoxLayout>
#include <QScrollArea>
#include <QToolButton>

namespace Devices::HalvekFamily::Views::Operation
{

using Vt::Device::Views::ViewUtils;

// The mix's right level is expected directly after its left one. m_content and m_strips have no
// parent yet; Finish puts them into the panel, so a derived class has to call it.
MixPanel::MixPanel(std::uint32_t mixMeterIndex, Vt::Common::Views::IViewFactory& viewFactory,
                   std::function<void()> close, std::function<void()> loaded, std::function<void()> unloaded,
                   QWidget* parent)
    : LoadedPanel(std::move(loaded), std::move(unloaded), parent), m_mixMeterIndexL(mixMeterIndex),
      m_mixMeterIndexR(mixMeterIndex + 1), m_close(new QToolButton), m_content(new QWidget),
      m_row(new QHBoxLayout(m_content)), m_mixMeter(PanelParts::Meter(true, m_content)),
      m_strips(new Vt::Controls::StackPanel(Qt::Horizontal))
{
    ViewUtils::SetUpHeaderButton(*m_close, "buttonClose", QStringLiteral("\u2715"),
                                 QStringLiteral("Close the mix"));
    AddButton(m_close);
    // The callback is moved into the connection and called without a test, so it must not be
    // empty.
    connect(m_close, &QToolButton::clicked, this, [close = std::move(close)] { close(); });

    // No foot below the row: the strips' scroll bar takes that room, under the strips.
    m_row->setContentsMargins(6, 4, 6, 0);
    m_row->setSpacing(8);
    m_mixMeter->setObjectName(QStringLiteral("mixMeter"));
    m_row->addWidget(m_mixMeter);
    m_strips->setObjectName(QStringLiteral("strips"));
    // The factory is attached before ShowStrips can supply descriptors, since the views are made
    // through it.
    Vt::Controls::Populator::SetViewFactory(*m_strips, &viewFactory);
}

MixPanel::~MixPanel() = default;

// To be called once, after the derived panel has filled Row(): whatever is added to the row later
// would stand to the right of the strips.
void MixPanel::Finish(const QString& caption)
{
    // The strips scroll when the row is narrower than they are.
    auto* scroll = new QScrollArea(m_content);
    scroll->setObjectName(QStringLiteral("stripsScroll"));
    scroll->setFrameShape(QFrame::NoFrame);
    // Lets the strips' widget grow with the scroll area instead of staying at its own size.
    scroll->setWidgetResizable(true);
    scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    scroll->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    scroll->setWidget(m_strips);
    // The stretch gives the strips all the width that the meter and the panel's own controls
    // leave.
    m_row->addWidget(scroll, 1);
    PanelParts::SetUpSettings(*this, caption, m_content);
}

void MixPanel::ShowStrips(const std::vector<Vt::Common::ViewModels::ViewDescriptor>& channels)
{
    Vt::Controls::Populator::SetItemsSource(*m_strips, channels);
}

void MixPanel::UpdateMeters(std::span<const std::uint8_t> peaks)
{
    // The left index is one lower, so testing the right one covers both. When the array is too
    // short the mix meter is skipped, but the strips still get the peaks and check their own
    // indices.
    if (m_mixMeterIndexR < peaks.size())
    {
        m_mixMeter->SetValueL(peaks[m_mixMeterIndexL]);
        m_mixMeter->SetValueR(peaks[m_mixMeterIndexR]);
    }
    for (QWidget* strip : m_strips->Children())
    {
        // The children are plain QWidgets here, so the cast finds out which of them take levels;
        // others are passed over.
        if (auto* consumer = dynamic_cast<Vt::Device::Views::IMeterConsumer*>(strip))
            consumer->UpdateMeters(peaks);
    }
}

} // namespace Devices::HalvekFamily::Views::Operation
