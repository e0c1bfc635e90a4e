#pragma once
// A mixer strip's controls: a gain slot and a mute slot, each holding the view the factory makes
// for its view model's descriptor. A slot is made again, once, after its view model announced a
// new descriptor; the other slot keeps its view. The cluster follows its view models for its
// whole life.
#include "devices/solvanecommon/viewmodels/mixer/IStripVm.h"
#include "vt/device/views/IMeterConsumer.h"
#include "vt/lib/Event.h"

#include <QFrame>

namespace Vt::Common::Views
{
class IViewFactory;
}

namespace Devices::SolvaneCommon::Views::Mixer
{

class ControlCluster : public QWidget, public Vt::Device::Views::IMeterConsumer
{
    Q_OBJECT

public:
    // The view model and the factory outlive the view.
    ControlCluster(ViewModels::Mixer::IStripVm& viewModel, Vt::Common::Views::IViewFactory& viewFactory,
                   QWidget* parent = nullptr);

    QFrame& GainSlot() const { return *m_gainSlot; }
    QFrame& MuteSlot() const { return *m_muteSlot; }
    QWidget* GainView() const;
    QWidget* MuteView() const;

    void UpdateMeters(std::span<const std::uint8_t> peaks) override;

private:
    enum Slot
    {
        cGain = 1,
        cMute = 2,
    };
    void Queue(int which);
    void Recreate();
    void Fill(QFrame& slot, ViewModels::Mixer::IAudioParamVm& vm);

    ViewModels::Mixer::IStripVm& m_viewModel;
    Vt::Common::Views::IViewFactory& m_viewFactory;
    QFrame* m_gainSlot;
    QFrame* m_muteSlot;
    int m_queued = 0;
    Vt::Lib::Subscription m_stripSubscription;
    Vt::Lib::Subscription m_gainSubscription;
    Vt::Lib::Subscription m_muteSubscription;
};

} // namespace Devices::SolvaneCommon::Views::Mixer
