#pragma once
// The game source panel of a Halvek operation page: the name of the source that feeds the game
// audio, the stereo game mix meter, and the button that opens the game mix in the Game slot.
#include "devices/halvekfamily/viewmodels/operation/IGameSourceVm.h"
#include "devices/halvekfamily/viewmodels/operation/INavigationVm.h"
#include "devices/halvekfamily/views/operation/PanelParts.h"
#include "vt/device/views/IMeterConsumer.h"

#include <memory>

class QLabel;
class QPushButton;

namespace Vt::Controls
{
class BarMeter;
class Bindings;
} // namespace Vt::Controls

namespace Devices::HalvekFamily::Views::Operation
{

class GameSource : public LoadedPanel, public Vt::Device::Views::IMeterConsumer
{
    Q_OBJECT

public:
    // Both outlive the view.
    GameSource(ViewModels::Operation::IGameSourceVm& viewModel,
               ViewModels::Operation::INavigationVm& navigator, QWidget* parent = nullptr);
    ~GameSource() override;

    void UpdateMeters(std::span<const std::uint8_t> peaks) override;

    QLabel& SourceName() const { return *m_name; }
    Vt::Controls::BarMeter& Meter() const { return *m_meter; }
    QPushButton& GameMixButton() const { return *m_gameMix; }

private:
    ViewModels::Operation::IGameSourceVm& m_gameSourceVm;
    ViewModels::Operation::INavigationVm& m_navigator;
    const std::uint32_t m_meterL;
    const std::uint32_t m_meterR;
    QPushButton* m_gameMix;
    QLabel* m_name;
    Vt::Controls::BarMeter* m_meter;
    std::unique_ptr<Vt::Controls::Bindings> m_bindings;
};

} // namespace Devices::HalvekFamily::Views::Operation
