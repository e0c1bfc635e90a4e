#pragma once
// One channel of a TarnE pair strip: its number as the caption (in the alive or the dead
// colour), a settings button that opens the pair's settings, the names of its Dante channels,
// its input and output meters with their labels. The input label names the input its pair uses
// ("Line In" or "AES3 In"), in the fault colour while that input is an unlocked AES3 receiver;
// the output label is in the fault colour while the transmitter is unlocked. The display
// options at construction decide which parts it has: the input meter group follows InputMeters
// and shows the channel's input level, the output group follows OutputMeters and shows its
// output level.
#include "devices/tarne/viewmodels/operation/IChannelVm.h"
#include "vt/controls/ControlPanel.h"
#include "vt/controls/ElidedLabel.h"
#include "vt/device/views/IMeterConsumer.h"

#include <memory>

class QGridLayout;
class QLabel;
class QToolButton;

namespace Vt::Controls
{
class Bindings;
class DualBarMeter;
} // namespace Vt::Controls

namespace Devices::TarnE::Views::Operation
{

class Channel : public Vt::Controls::ControlPanel, public Vt::Device::Views::IMeterConsumer
{
    Q_OBJECT

public:
    // The view model outlives the view (its page owns it).
    explicit Channel(ViewModels::Operation::IChannelVm& channelVm, QWidget* parent = nullptr);
    ~Channel() override;

    // Group A from the input meter, group B from the output meter.
    void UpdateMeters(std::span<const std::uint8_t> peaks) override;

    QToolButton& SettingsButton() const { return *m_but; }
    // The parts; null for those the display options left out.
    Vt::Controls::ElidedLabel* ChannelNameI() const { return m_chNameI; }
    Vt::Controls::ElidedLabel* ChannelNameO() const { return m_chNameO; }
    QLabel* LabelI() const { return m_labelI; }
    QLabel* LabelO() const { return m_labelO; }
    Vt::Controls::DualBarMeter* Meters() const { return m_meters; }
    ViewModels::Operation::IChannelVm& ChannelVm() const { return m_channelVm; }

private:
    void ApplyDisplayOptions(TarnCommon::ViewModels::DisplayOptions options);
    void Bind();

    ViewModels::Operation::IChannelVm& m_channelVm;
    QToolButton* m_but;
    QWidget* m_frame;
    QGridLayout* m_grid;
    Vt::Controls::ElidedLabel* m_chNameI;
    Vt::Controls::ElidedLabel* m_chNameO;
    QLabel* m_labelI;
    QLabel* m_labelO;
    Vt::Controls::DualBarMeter* m_meters;
    std::unique_ptr<Vt::Controls::Bindings> m_bindings;
};

} // namespace Devices::TarnE::Views::Operation
