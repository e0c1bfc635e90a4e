#pragma once
// The mixer page's monitor section: tabs A, B and C choose the monitor; below them the frames of
// its source-bus strip (a pin button in its header, the monitor meter as its box), its
// headphone strip and its line strip, the last collapsed while the monitor's line-out is off.
// The page hands it the meter levels of every tick; only the source-bus frame shows them.
#include "devices/orvik/viewmodels/mixer/IMonitorVm.h"
#include "vt/controls/ControlPanel.h"
#include "vt/device/views/IMeterConsumer.h"

#include <memory>

class QToolButton;

namespace Vt::Common::Views
{
class IViewFactory;
}

namespace Vt::Controls
{
class Bindings;
class TabSelector;
} // namespace Vt::Controls

namespace Devices::SolvaneCommon::Views::Mixer
{
class StripFrame;
}

namespace Devices::Orvik::Views::Mixer
{

class Monitor : public Vt::Controls::ControlPanel, public Vt::Device::Views::IMeterConsumer
{
    Q_OBJECT

public:
    // Pinned and unpinned: the DejaVu stand-ins for the design's pin glyphs.
    static const QString cPinnedGlyph;
    static const QString cUnpinnedGlyph;

    explicit Monitor(QWidget* parent = nullptr);
    ~Monitor() override;

    // Once, before the section is shown; both outlive the view.
    void Initialise(ViewModels::Mixer::IMonitorVm& viewModel, Vt::Common::Views::IViewFactory& viewFactory);

    Vt::Controls::TabSelector& Tabs() const { return *m_tabs; }
    QToolButton& PinButton() const { return *m_pinButton; }
    SolvaneCommon::Views::Mixer::StripFrame& StripBus() const { return *m_stripBus; }
    SolvaneCommon::Views::Mixer::StripFrame& StripHp() const { return *m_stripHp; }
    SolvaneCommon::Views::Mixer::StripFrame& StripLine() const { return *m_stripLine; }

    void UpdateMeters(std::span<const std::uint8_t> peaks) override;

private:
    void PinnedChanged();

    QToolButton* m_pinButton;
    ViewModels::Mixer::IMonitorVm* m_viewModel = nullptr;
    Vt::Controls::TabSelector* m_tabs;
    SolvaneCommon::Views::Mixer::StripFrame* m_stripBus;
    SolvaneCommon::Views::Mixer::StripFrame* m_stripHp;
    SolvaneCommon::Views::Mixer::StripFrame* m_stripLine;
    std::unique_ptr<Vt::Controls::Bindings> m_bindings;
};

} // namespace Devices::Orvik::Views::Mixer
