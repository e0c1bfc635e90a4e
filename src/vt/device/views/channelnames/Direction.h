#pragma once
// The receive or transmit channels of the channel names page: a heading and one row per
// channel. A direction without channels collapses.
#include "vt/device/viewmodels/dantechannels/IDirectionVm.h"

#include <QWidget>

class QLabel;

namespace Vt::Controls
{
class StackPanel;
}

namespace Vt::Device::Views::ChannelNames
{

class Direction : public QWidget
{
    Q_OBJECT

public:
    explicit Direction(QWidget* parent = nullptr);

    ViewModels::DanteChannels::IDirectionVm* ViewModel() const { return m_viewModel; }
    // Only the first view model counts; it outlives the view.
    void SetViewModel(ViewModels::DanteChannels::IDirectionVm* viewModel);

    Controls::StackPanel& Panel() const { return *m_panel; }

private:
    ViewModels::DanteChannels::IDirectionVm* m_viewModel = nullptr;
    QLabel* m_title;
    Controls::StackPanel* m_panel;
};

} // namespace Vt::Device::Views::ChannelNames
