#pragma once
// What the team and game mix panels share: the header's close button, the mix's stereo meter
// and a row of mix channel strips, made by the view factory from the panel's descriptors and
// fed the same meters as the panel.
#include "devices/halvekfamily/views/operation/PanelParts.h"
#include "vt/common/viewmodels/ViewDescriptor.h"
#include "vt/common/views/IViewFactory.h"
#include "vt/device/views/IMeterConsumer.h"

#include <functional>
#include <vector>

class QHBoxLayout;
class QToolButton;

namespace Vt::Controls
{
class StackPanel;
}

namespace Devices::HalvekFamily::Views::Operation
{

class MixPanel : public LoadedPanel, public Vt::Device::Views::IMeterConsumer
{
    Q_OBJECT

public:
    ~MixPanel() override;

    void UpdateMeters(std::span<const std::uint8_t> peaks) override;

    Vt::Controls::StackPanel& Strips() const { return *m_strips; }
    Vt::Controls::BarMeter& MixMeter() const { return *m_mixMeter; }
    QToolButton& CloseButton() const { return *m_close; }

protected:
    // The factory outlives the panel; close brings the page's other panels back.
    MixPanel(std::uint32_t mixMeterIndex, Vt::Common::Views::IViewFactory& viewFactory,
             std::function<void()> close, std::function<void()> loaded, std::function<void()> unloaded,
             QWidget* parent);

    // The row in front of the strips, for the panel's own controls.
    QHBoxLayout& Row() const { return *m_row; }
    // Makes the strips anew from the descriptors.
    void ShowStrips(const std::vector<Vt::Common::ViewModels::ViewDescriptor>& channels);
    void Finish(const QString& caption);

private:
    const std::uint32_t m_mixMeterIndexL;
    const std::uint32_t m_mixMeterIndexR;
    QToolButton* m_close;
    QWidget* m_content;
    QHBoxLayout* m_row;
    Vt::Controls::BarMeter* m_mixMeter;
    Vt::Controls::StackPanel* m_strips;
};

} // namespace Devices::HalvekFamily::Views::Operation
