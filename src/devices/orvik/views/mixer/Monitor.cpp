/*
 * Builds the monitor section in two stages: the constructor makes and places the widgets without a
 * view model, then Initialise gives the strips theirs and wires the tabs, the pin button and the
 * line strip. A pin click only asks the view model to toggle; the glyph changes when the binding
 * on the pinned property calls PinnedChanged. Until Initialise has run m_viewModel is null, and
 * apart from Initialise only the handlers set up there read it.
 */
#include "devices/orvik/views/mixer/Monitor.h"

#include "devices/solvanecommon/views/mixer/StripFrame.h"
#include "vt/controls/Bindings.h"
#include "vt/controls/TabSelector.h"
#include "vt/device/views/ViewUtils.h"

#include <QHBoxLayout>
#include <QToolButton>
#include <QVBoxLayout>

namespace Devices::Orvik::Views::Mixer
{

using SolvaneCommon::Views::Mixer::StripFrame;
using Vt::Device::Views::ViewUtils;

// Both glyphs are built at program start, in no fixed order relative to statics of other source
// files, so another static's initialiser must not use them.
const QString Monitor::cPinnedGlyph = QString(QChar(0x25E7));
const QString Monitor::cUnpinnedGlyph = QString(QChar(0x25A1));

Monitor::Monitor(QWidget* parent)
    : ControlPanel(parent), m_pinButton(new QToolButton), m_tabs(new Vt::Controls::TabSelector),
      m_stripBus(new StripFrame), m_stripHp(new StripFrame), m_stripLine(new StripFrame)
{
    setObjectName(QStringLiteral("monitor"));
    SetCaption(QStringLiteral("Monitor"));
    // Until the first change the button shows the unpinned glyph, as a monitor starts unpinned.
    ViewUtils::SetUpHeaderButton(*m_pinButton, "buttonPin", cUnpinnedGlyph,
                                 QStringLiteral("Toggle auto-align with the Master bus"));

    auto* content = new QWidget;
    content->setObjectName(QStringLiteral("monitorContent"));
    auto* column = new QVBoxLayout(content);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(6);
    m_tabs->setObjectName(QStringLiteral("monitorTabs"));
    // The loop number is both the tab's place and its item: 1 makes tab B, named "tabB", and is
    // what the selection binding below passes on as the monitor.
    for (int m = 0; m < 3; ++m)
    {
        const QString letter(QChar('A' + m));
        // Clicked, never focused, like the page's other buttons.
        m_tabs->AddTab(letter, QStringLiteral("tab") + letter, m)->setFocusPolicy(Qt::NoFocus);
    }
    column->addWidget(m_tabs, 0, Qt::AlignLeft);
    auto* row = new QHBoxLayout;
    row->setSpacing(4);
    m_stripBus->setObjectName(QStringLiteral("stripBus"));
    m_stripHp->setObjectName(QStringLiteral("stripHp"));
    m_stripLine->setObjectName(QStringLiteral("stripLine"));
    row->addWidget(m_stripBus);
    row->addWidget(m_stripHp);
    row->addWidget(m_stripLine);
    row->addStretch(1);
    column->addLayout(row, 1);
    SetContent(content);
    m_stripBus->AddButton(m_pinButton);
}

Monitor::~Monitor() = default;

void Monitor::Initialise(ViewModels::Mixer::IMonitorVm& viewModel,
                         Vt::Common::Views::IViewFactory& viewFactory)
{
    // Set first, because the handlers connected below reach the view model through this pointer.
    m_viewModel = &viewModel;
    m_stripBus->Initialise(viewModel.MonitorBusVm(), viewFactory);
    m_stripHp->Initialise(viewModel.MonitorHpVm(), viewFactory);
    m_stripLine->Initialise(viewModel.MonitorLineVm(), viewFactory);
    // A second Initialise would add a second connection, and one click would then toggle the pin
    // twice, back to where it was.
    connect(m_pinButton, &QToolButton::clicked, this, [this] { m_viewModel->MonitorBusVm().TogglePinned(); });

    m_bindings = std::make_unique<Vt::Controls::Bindings>(*this);
    m_bindings->TwoWay(
        viewModel, viewModel.cSelectedMonitorProperty,
        [this] { m_tabs->SetSelectedItem(QVariant(static_cast<int>(m_viewModel->SelectedMonitor()))); },
        m_tabs, &Vt::Controls::TabSelector::SelectedItemChanged,
        [this]
        {
            // With no tab selected the item does not convert and toInt returns 0. Without the flag
            // that 0 would choose monitor A; with it the view model keeps its monitor.
            bool isInt = false;
            const int monitor = m_tabs->SelectedItem().toInt(&isInt);
            if (isInt)
                m_viewModel->SetSelectedMonitor(monitor);
        });
    m_bindings->OneWay(viewModel, viewModel.cShowLineOutProperty,
                       [this] { ViewUtils::SetVisible(*m_stripLine, m_viewModel->ShowLineOut()); });
    auto& bus = viewModel.MonitorBusVm();
    m_bindings->OneWay(bus, bus.cIsPinnedProperty, [this] { PinnedChanged(); });
    // Covers a call made while the section is already visible; a hidden one gets no explicit load
    // here.
    if (isVisible())
        m_bindings->Load();
}

// Reads the state back from the view model instead of flipping the glyph on a click, so the button
// is also right when the pin changes by another way.
void Monitor::PinnedChanged()
{
    m_pinButton->setText(m_viewModel->MonitorBusVm().IsPinned() ? cPinnedGlyph : cUnpinnedGlyph);
}

void Monitor::UpdateMeters(std::span<const std::uint8_t> peaks)
{
    m_stripBus->UpdateMeters(peaks);
}

} // namespace Devices::Orvik::Views::Mixer
