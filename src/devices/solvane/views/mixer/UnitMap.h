#pragma once
// A drawing of the Solvane: its rear-panel sockets and its 27 pots and 27 buttons with their
// labels. It lights the socket of the highlighted input strip and of the selected bus, the pot
// and the button that drive the highlighted strip, and pots and buttons in use. The first view
// model given stays for the map's life; once hidden the map no longer follows its selections
// until it is shown again.
#include "devices/solvane/viewmodels/mixer/IUnitMapVm.h"
#include "devices/solvanecommon/views/mixer/MixControlMap.h"

#include <QBrush>

#include <memory>
#include <vector>

namespace Vt::Controls
{
class Bindings;
}

namespace Devices::Solvane::Views::Mixer
{

class UnitMap : public SolvaneCommon::Views::Mixer::MixControlMap
{
    Q_OBJECT

public:
    explicit UnitMap(QWidget* parent = nullptr);
    ~UnitMap() override;

    ViewModels::Mixer::IUnitMapVm* ViewModel() const { return m_viewModel; }
    // Only the first one is taken; it outlives the view.
    void SetViewModel(ViewModels::Mixer::IUnitMapVm* viewModel);

    QBrush InputBrush(bool selected) const;
    QBrush IoInputBrush(bool selected) const;
    QBrush OutputBrush(bool selected) const;

    // The drawn sockets: input socket 0 to 10, output socket 0 to 9 (the Dante outputs: the
    // first of their two shapes).
    const Shape& InputSocket(std::size_t index) const { return Shapes()[m_inputSockets.at(index)]; }
    const Shape& OutputSocket(std::size_t index) const { return Shapes()[m_outputSockets.at(index).front()]; }

protected:
    void paintEvent(QPaintEvent* event) override;
    void OnFollow() override;
    void OnUnfollow() override;

private:
    void Build();
    void ApplyInputs();
    void ApplyOutputs();

    QBrush m_brushInputUnselected;
    QBrush m_brushInputSelected;
    QBrush m_brushOutputSelected;
    std::vector<std::size_t> m_inputSockets;               // 11
    std::vector<std::vector<std::size_t>> m_outputSockets; // 10
    std::vector<bool> m_isFrame;                           // per shape: painted as a background
    ViewModels::Mixer::IUnitMapVm* m_viewModel = nullptr;
    Vt::Lib::Subscription m_usageSubscription;
    std::unique_ptr<Vt::Controls::Bindings> m_bindings;
};

} // namespace Devices::Solvane::Views::Mixer
