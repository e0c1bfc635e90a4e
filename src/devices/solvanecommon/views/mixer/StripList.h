#pragma once
// The strips of the current bus: the bus's caption above one strip frame per displayed strip, in
// the list's order, following the list as strips are shown and hidden. Meters reach the frames
// only while the list is shown.
#include "devices/solvanecommon/viewmodels/mixer/IStripListVm.h"
#include "vt/device/views/IMeterConsumer.h"

#include <QWidget>

#include <memory>
#include <vector>

class QHBoxLayout;
class QLabel;

namespace Vt::Common::Views
{
class IViewFactory;
}

namespace Vt::Controls
{
class Bindings;
}

namespace Devices::SolvaneCommon::Views::Mixer
{

class StripFrame;

class StripList : public QWidget, public Vt::Device::Views::IMeterConsumer
{
    Q_OBJECT

public:
    explicit StripList(QWidget* parent = nullptr);
    ~StripList() override;

    // Before the list is shown; both outlive the view.
    void Initialise(ViewModels::Mixer::IStripListVm& viewModel, Vt::Common::Views::IViewFactory& viewFactory);

    QLabel& CaptionText() const { return *m_caption; }
    // In the order shown.
    std::vector<StripFrame*> Frames() const;

    void UpdateMeters(std::span<const std::uint8_t> peaks) override;

protected:
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    void Sync();

    ViewModels::Mixer::IStripListVm* m_viewModel = nullptr;
    Vt::Common::Views::IViewFactory* m_viewFactory = nullptr;
    bool m_ready = false;
    QLabel* m_caption;
    QWidget* m_listView;
    QHBoxLayout* m_listLayout;
    std::vector<StripFrame*> m_frames;
    Vt::Lib::Subscription m_stripsSubscription;
    std::unique_ptr<Vt::Controls::Bindings> m_bindings;
};

} // namespace Devices::SolvaneCommon::Views::Mixer
