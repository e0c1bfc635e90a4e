#pragma once
// Vennic's pot strips: a receive strip with a level meter (RxChannel), one whose meter shows two
// consecutive meter points (DualRxChannel), and the sidetone strip without meter
// (SidetoneChannel). Each shows its pot's label, volume, pan and limit switch; the limit switch
// follows the strip's ShowSettings.
#include "devices/compactunits/views/operation/StripParts.h"
#include "devices/vennic/viewmodels/operation/IFunctionVm.h"
#include "vt/controls/ControlPanel.h"
#include "vt/device/views/IMeterConsumer.h"

#include <memory>

namespace Vt::Controls
{
class BarMeter;
class Bindings;
} // namespace Vt::Controls

namespace Devices::Vennic::Views::Operation
{

class PotStrip : public Vt::Controls::ControlPanel
{
    Q_OBJECT

public:
    ~PotStrip() override;

    void SetPotBrush(const QBrush& brush);
    CompactUnits::Views::Operation::PotGroup& Pot() const { return *m_pot; }
    // Null on the sidetone strip.
    Vt::Controls::BarMeter* Meter() const { return m_meter; }
    ViewModels::Operation::IRxChannelVm& ChannelVm() const { return m_channelVm; }

protected:
    // meterFaces: 0 (no meter), 1 or 2. The page's view model outlives the strip.
    PotStrip(std::int32_t index, ViewModels::Operation::IFunctionVm& functionVm, int meterFaces,
             QWidget* parent);

    void ShowPeaks(std::span<const std::uint8_t> peaks);

private:
    ViewModels::Operation::IFunctionVm& m_functionVm;
    ViewModels::Operation::IRxChannelVm& m_channelVm;
    std::int32_t m_meterIndex;
    Vt::Controls::BarMeter* m_meter = nullptr;
    CompactUnits::Views::Operation::PotGroup* m_pot;
    Vt::Lib::Subscription m_volumeSubscription;
    Vt::Lib::Subscription m_panSubscription;
    std::unique_ptr<Vt::Controls::Bindings> m_bindings;
};

class RxChannel : public PotStrip, public Vt::Device::Views::IMeterConsumer
{
    Q_OBJECT

public:
    RxChannel(std::int32_t index, ViewModels::Operation::IFunctionVm& functionVm, QWidget* parent = nullptr)
        : PotStrip(index, functionVm, 1, parent)
    {
    }
    void UpdateMeters(std::span<const std::uint8_t> peaks) override { ShowPeaks(peaks); }
};

// The left bar shows the channel's meter point, the right one the next.
class DualRxChannel : public PotStrip, public Vt::Device::Views::IMeterConsumer
{
    Q_OBJECT

public:
    DualRxChannel(std::int32_t index, ViewModels::Operation::IFunctionVm& functionVm,
                  QWidget* parent = nullptr)
        : PotStrip(index, functionVm, 2, parent)
    {
    }
    void UpdateMeters(std::span<const std::uint8_t> peaks) override { ShowPeaks(peaks); }
};

class SidetoneChannel : public PotStrip
{
    Q_OBJECT

public:
    SidetoneChannel(std::int32_t index, ViewModels::Operation::IFunctionVm& functionVm,
                    QWidget* parent = nullptr)
        : PotStrip(index, functionVm, 0, parent)
    {
    }
};

} // namespace Devices::Vennic::Views::Operation
