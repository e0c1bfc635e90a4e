#pragma once
// What the four views of a channel pair have in common: the elements of each channel (of the
// stereo pair in the stereo views) in its caption frame (the settings button in the frame's
// header, the input and output names, in the analogue views the input control, and the
// input/output meter), the display rules applied once at construction, the bindings to the
// pair's and the page's view models, and the meters fed from the page's peaks.
#include "devices/tarncommon/viewmodels/DisplayOptions.h"
#include "devices/tarnd/viewmodels/operation/IChannelPairVm.h"
#include "devices/tarnd/viewmodels/operation/IFunctionVm.h"
#include "vt/lib/Event.h"

#include <QString>

#include <cstdint>
#include <memory>
#include <span>
#include <vector>

class QGridLayout;
class QToolButton;
class QWidget;

namespace Vt::Controls
{
class Bindings;
class ControlPanel;
class DualBarMeter;
class ElidedLabel;
class InputControl;
} // namespace Vt::Controls

namespace Devices::TarnD::Views::Operation
{

class PairElements
{
public:
    // The elements of one channel; null for those the display rules removed.
    struct Channel
    {
        Vt::Controls::ControlPanel* captionFrame = nullptr;
        QToolButton* but = nullptr;
        QWidget* frame = nullptr;
        Vt::Controls::ElidedLabel* chNameI = nullptr;
        Vt::Controls::ElidedLabel* chNameO = nullptr;
        QWidget* panel = nullptr; // analogue views only
        Vt::Controls::InputControl* controls = nullptr;
        Vt::Controls::DualBarMeter* meters = nullptr;
        QGridLayout* frameGrid = nullptr;
        QGridLayout* panelGrid = nullptr;
    };

    // captionFrames: the left and right channel's frames of a mono-pair view, or the stereo
    // view itself; view: the view the bindings follow. The view model outlives the view.
    PairElements(QWidget& view, ViewModels::Operation::IChannelPairVm& viewModel, bool analogue,
                 std::vector<Vt::Controls::ControlPanel*> captionFrames);
    ~PairElements();

    // Left (0) and right (1) in the mono-pair views; the stereo views have channel 0 only.
    const Channel& At(std::size_t side) const { return m_channels.at(side); }
    std::size_t Count() const { return m_channels.size(); }
    bool IsStereo() const { return m_channels.size() == 1; }

    // The pair's four levels from the page's peaks; nothing when the meters were removed.
    void UpdateMeters(std::span<const std::uint8_t> peaks);

private:
    void Build(Channel& channel, const QString& suffix);
    void ApplyDisplayRules(TarnCommon::ViewModels::DisplayOptions options);
    void Bind(QWidget& view);
    void BindChannel(std::size_t side);

    ViewModels::Operation::IChannelPairVm& m_channelPairVm;
    ViewModels::Operation::IFunctionVm& m_functionVm;
    ViewModels::Operation::MeterIndices m_meterIndices;
    bool m_analogue;
    std::vector<Channel> m_channels;
    std::vector<Vt::Lib::Subscription> m_potSubscriptions;
    std::unique_ptr<Vt::Controls::Bindings> m_bindings;
};

} // namespace Devices::TarnD::Views::Operation
