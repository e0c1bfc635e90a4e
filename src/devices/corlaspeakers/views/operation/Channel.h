#pragma once
// The strip of a source the speaker can play (an input or a mix): its radio button shows "On"
// (bold, lime) while the source is selected, "Off" while not, and "Disabled" while the speaker's
// own buttons may not select it, when it takes no check. Checking it selects the source at once;
// the strip that loses the selection turns "Off" when its own view model says so. The radio
// follows the view model's changes only, from the strip's construction on.
#include "devices/corlaspeakers/views/operation/Strip.h"

class QRadioButton;

namespace Devices::CorlaSpeakers::Views::Operation
{

class Channel : public Strip
{
    Q_OBJECT

public:
    // All three outlive the strip.
    Channel(ViewModels::Operation::IFunctionVm& functionVm, ViewModels::Operation::IChannelVm& channelVm,
            Vt::Common::Views::IViewFactory& viewFactory, QWidget* parent = nullptr);
    ~Channel() override;

    QRadioButton& Radio() const { return *m_radio; }
    ViewModels::Operation::IChannelVm& ChannelVm() const { return m_channelVm; }

protected:
    void OnStripPropertyChanged(std::string_view name) override;

private:
    void SetSelected(bool selected);
    void Radio_Toggled(bool checked);

    ViewModels::Operation::IChannelVm& m_channelVm;
    QRadioButton* m_radio;
    bool m_settingLook = false;
};

} // namespace Devices::CorlaSpeakers::Views::Operation
