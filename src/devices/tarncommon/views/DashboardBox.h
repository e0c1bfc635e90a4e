#pragma once
// The status pane of a Tarn device's panel: the switch that makes channel 1 lead all channels,
// and LEDs (OK or fault) for the AES3 transmitter's clock lock (on the models that have one),
// the two network links, the two PoE inputs (on the models that have them) and the two power
// supplies. While shown it follows the control view model.
#include "devices/tarncommon/viewmodels/IControlVm.h"

#include <QWidget>

#include <array>
#include <functional>
#include <memory>

class QCheckBox;
class QGridLayout;

namespace Vt::Controls
{
class Bindings;
class Shape;
} // namespace Vt::Controls

namespace Devices::TarnCommon::Views
{

class DashboardBox : public QWidget
{
    Q_OBJECT

public:
    // The LED rows a model has besides the links and power supplies.
    struct Leds
    {
        bool poe = false;
        // The transmitter's clock lock as the view model tells it (raised as
        // IControlVm::cIsTxClockLockedProperty); none when empty.
        std::function<bool()> txClockLock = nullptr;
    };

    // The view model outlives the box.
    DashboardBox(ViewModels::IControlVm& viewModel, Leds leds, QWidget* parent = nullptr);
    ~DashboardBox() override;

    QCheckBox& MasterSwitch() const { return *m_masterCh1; }
    // Null on a model without a transmitter.
    Vt::Controls::Shape* TxClockLed() const { return m_txClockLed; }
    // Entry 0 and 1 of each pair; the PoE LEDs are null on a model without them.
    Vt::Controls::Shape* LinkLed(std::size_t index) const { return m_linkLeds.at(index); }
    Vt::Controls::Shape* PoeLed(std::size_t index) const { return m_poeLeds.at(index); }
    Vt::Controls::Shape* PsuLed(std::size_t index) const { return m_psuLeds.at(index); }

private:
    using LedPair = std::array<Vt::Controls::Shape*, 2>;

    LedPair AddLedRow(QGridLayout& grid, int row, const QString& caption, const char* name);
    Vt::Controls::Shape* AddLed(QGridLayout& grid, int row, int column, const QString& name);
    void BindLeds(const char* property, const LedPair& leds, std::function<std::array<bool, 2>()> state);

    ViewModels::IControlVm& m_viewModel;
    QCheckBox* m_masterCh1;
    Vt::Controls::Shape* m_txClockLed = nullptr;
    LedPair m_linkLeds{};
    LedPair m_poeLeds{};
    LedPair m_psuLeds{};
    std::unique_ptr<Vt::Controls::Bindings> m_bindings;
};

} // namespace Devices::TarnCommon::Views
