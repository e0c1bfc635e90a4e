#pragma once
// The settings of one channel pair, below its view while open: whether the pair is one stereo
// channel, which input it takes (chosen by the device, analogue or AES3), and whether its AES3
// receiver is locked. The header's close button closes it.
#include "devices/tarnd/viewmodels/operation/IChannelPairVm.h"
#include "vt/controls/ControlPanel.h"

#include <memory>

class QCheckBox;
class QLabel;
class QToolButton;

namespace Vt::Controls
{
class Bindings;
class RadioGroup;
class Shape;
} // namespace Vt::Controls

namespace Devices::TarnD::Views::Operation
{

class ChannelPairSettings : public Vt::Controls::ControlPanel
{
    Q_OBJECT

public:
    // The view model outlives the panel.
    explicit ChannelPairSettings(ViewModels::Operation::IChannelPairVm& viewModel, QWidget* parent = nullptr);
    ~ChannelPairSettings() override;

    QCheckBox& StereoSwitch() const { return *m_stereo; }
    Vt::Controls::RadioGroup& InputChoices() const { return *m_inputChoice; }
    Vt::Controls::Shape& Aes3Lamp() const { return *m_aes3Lamp; }
    QLabel& Aes3Text() const { return *m_aes3Text; }
    QToolButton& CloseButton() const { return *m_close; }

private:
    ViewModels::Operation::IChannelPairVm& m_channelPairVm;
    QToolButton* m_close;
    QCheckBox* m_stereo;
    Vt::Controls::RadioGroup* m_inputChoice;
    Vt::Controls::Shape* m_aes3Lamp;
    QLabel* m_aes3Text;
    std::unique_ptr<Vt::Controls::Bindings> m_bindings;
};

} // namespace Devices::TarnD::Views::Operation
