#pragma once
// The settings panel of a TarnE pair: the input choice (a choice of the user's is sent), the
// sample rate its AES3 receiver takes and the receiver's lock, and a button that closes it.
#include "devices/tarne/viewmodels/operation/IChannelPairVm.h"
#include "vt/controls/ControlPanel.h"

#include <memory>

class QLabel;
class QToolButton;

namespace Vt::Controls
{
class Bindings;
class RadioGroup;
class Shape;
} // namespace Vt::Controls

namespace Devices::TarnE::Views::Operation
{

class ChannelPairSettings : public Vt::Controls::ControlPanel
{
    Q_OBJECT

public:
    // The view model outlives the panel.
    explicit ChannelPairSettings(ViewModels::Operation::IChannelPairVm& pairVm, QWidget* parent = nullptr);
    ~ChannelPairSettings() override;

    Vt::Controls::RadioGroup& InputChoice() const { return *m_inputChoice; }
    QLabel& RateText() const { return *m_rate; }
    Vt::Controls::Shape& LockLamp() const { return *m_lockLamp; }
    QLabel& LockText() const { return *m_lockText; }
    QToolButton& CloseButton() const { return *m_close; }

private:
    void Bind();

    ViewModels::Operation::IChannelPairVm& m_pairVm;
    Vt::Controls::RadioGroup* m_inputChoice;
    QLabel* m_rate;
    Vt::Controls::Shape* m_lockLamp;
    QLabel* m_lockText;
    QToolButton* m_close;
    std::unique_ptr<Vt::Controls::Bindings> m_bindings;
};

} // namespace Devices::TarnE::Views::Operation
