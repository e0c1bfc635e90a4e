#pragma once
// Ostrel's strips: RxChannel (a listen strip: level meter, volume pot, limit switch),
// SidetoneChannel (volume pot, limit switch, pan slider) and TxChannel (a talk strip: level
// meter, talk button, mode selector, solo switch). The settings of every strip (limit, pan,
// mode and solo) follow the page's ShowSettings.
#include "devices/compactunits/views/operation/StripParts.h"
#include "devices/ostrel/viewmodels/operation/IFunctionVm.h"
#include "vt/controls/ControlPanel.h"
#include "vt/device/views/IMeterConsumer.h"

#include <memory>

class QCheckBox;
class QComboBox;

namespace Vt::Controls
{
class BarMeter;
class Bindings;
class MultimodeButton;
} // namespace Vt::Controls

namespace Devices::Ostrel::Views::Operation
{

// The frame the three share: caption (the strip's label in the alive or dead colour) and the
// meter, where the strip has one. Both view models outlive the strip.
class Strip : public Vt::Controls::ControlPanel
{
    Q_OBJECT

public:
    ~Strip() override;

    // Null on the sidetone strip.
    Vt::Controls::BarMeter* Meter() const { return m_meter; }

protected:
    Strip(ViewModels::Operation::IStripVm& stripVm, ViewModels::Operation::IFunctionVm& functionVm,
          bool withMeter, QWidget* parent);

    void AddPart(QWidget* part);
    void ShowPeaks(std::span<const std::uint8_t> peaks);
    // The page's settings flag shows or hides these parts.
    void FollowSettings(std::initializer_list<QWidget*> parts);
    Vt::Controls::Bindings& Bindings() const { return *m_bindings; }
    ViewModels::Operation::IFunctionVm& FunctionVm() const { return m_functionVm; }

private:
    ViewModels::Operation::IFunctionVm& m_functionVm;
    std::int32_t m_meterIndex;
    Vt::Controls::BarMeter* m_meter = nullptr;
    QWidget* m_parts;
    std::unique_ptr<Vt::Controls::Bindings> m_bindings;
};

class RxChannel : public Strip, public Vt::Device::Views::IMeterConsumer
{
    Q_OBJECT

public:
    RxChannel(ViewModels::Operation::IRxChannelVm& channelVm, ViewModels::Operation::IFunctionVm& functionVm,
              QWidget* parent = nullptr);
    void UpdateMeters(std::span<const std::uint8_t> peaks) override { ShowPeaks(peaks); }
    CompactUnits::Views::Operation::PotGroup& Pot() const { return *m_pot; }

private:
    CompactUnits::Views::Operation::PotGroup* m_pot;
    Vt::Lib::Subscription m_volumeSubscription;
};

class SidetoneChannel : public Strip
{
    Q_OBJECT

public:
    SidetoneChannel(ViewModels::Operation::ISidetoneVm& channelVm,
                    ViewModels::Operation::IFunctionVm& functionVm, QWidget* parent = nullptr);
    CompactUnits::Views::Operation::PotGroup& Pot() const { return *m_pot; }

private:
    CompactUnits::Views::Operation::PotGroup* m_pot;
    Vt::Lib::Subscription m_volumeSubscription;
    Vt::Lib::Subscription m_panSubscription;
};

class TxChannel : public Strip, public Vt::Device::Views::IMeterConsumer
{
    Q_OBJECT

public:
    TxChannel(ViewModels::Operation::ITxChannelVm& channelVm, ViewModels::Operation::IFunctionVm& functionVm,
              QWidget* parent = nullptr);
    void UpdateMeters(std::span<const std::uint8_t> peaks) override { ShowPeaks(peaks); }
    Vt::Controls::MultimodeButton& Button() const { return *m_button; }
    QComboBox& ModeSelector() const { return *m_mode; }
    QCheckBox& SoloSwitch() const { return *m_solo; }

private:
    Vt::Controls::MultimodeButton* m_button;
    QComboBox* m_mode;
    QCheckBox* m_solo;
    Vt::Lib::Subscription m_buttonSubscription;
};

} // namespace Devices::Ostrel::Views::Operation
