#pragma once
// The Orvik for the device fuzz program. After every datagram every pot lies within 0 to 151
// and -7 to 7, labels are at most 14 ASCII bytes and there are 94 meters; every direct gain of
// the mixer shows a volume of 0 to 151 and a pan of -7 to 7; every assignment names no control
// or one of the 24 (no mark left behind), every control holds at most 32 locations; every
// input, bus and output has its info; each pot-settings, button-mode and button-links event
// names a control and a value its field can hold; each mic-input and DC event names an input or
// pin and a value its field can hold, and the monitors listen to one of the 48 buses and meter
// one of the 94 points. After the last, on a demonstration device, a
// preset made, applied to another and made again gives the same blocks.
// A status whose device flags have bit 3 set makes the next one a forced parse, as after
// InvalidateCache (bit 2 is the on-air flag).
#include "FuzzCheck.h"
#include "FuzzModel.h"
#include "SolvaneFuzzModels.h"
#include "devices/orvik/models/impl/Device.h"
#include "vt/products/ProductIds.h"

#include <memory>
#include <vector>

namespace Fuzz::Orvik
{

namespace Impl = Devices::Orvik::Models::Impl;
namespace Models = Devices::Orvik::Models;

// An Orvik whose events are checked as they are raised; the subscriptions live as long as the
// device.
struct CheckedDevice
{
    explicit CheckedDevice(std::shared_ptr<const Vt::Device::Models::IDeviceIdentity> identity)
        : device(std::move(identity)), settings(device.DeviceState().PotSettingsState().OnReport().Subscribe(
                                           [](const Models::PotSettingsReportArgs& a)
                                           {
                                               Check(a.voiceNum < 3 && a.mixControlNum < 8 && a.value <= 2 &&
                                                         static_cast<int>(a.opcode) <= 3,
                                                     "a pot setting names a pot and a value");
                                           })),
          modes(device.DeviceState().ButtonModesState().OnReport().Subscribe(
              [](const Models::ButtonModeReportArgs& a) {
                  Check(a.butNum < 24 && a.mode >= 0 && a.mode <= 15, "a mode names a button and a nibble");
              })),
          links(device.DeviceState().ButtonLinksState().OnReport().Subscribe(
              [](const Models::ButtonLinksReportArgs& a)
              {
                  int count = 0;
                  for (const auto link : a.links)
                  {
                      Check(static_cast<int>(link) >= 0 && static_cast<int>(link) <= 4,
                            "a link type is known");
                      count += link != Vt::Device::Types::ButtonLinkEx::None ? 1 : 0;
                  }
                  Check(a.butNum < 24 && a.numLinks == count, "links name a button and count its links");
              })),
          mic(device.DeviceState().MicInputsState().OnReport().Subscribe(
              [](const Models::MicInputReportArgs& a)
              {
                  const auto op = static_cast<int>(a.opcode);
                  Check(a.inputNum < 3 && op <= 5 && (op == 0 || a.value <= (op == 1 ? 3 : 1)),
                        "a mic event names an input and a value its field holds");
              })),
          dcInfo(device.DeviceState().DcIoState().OnPinInfoReport().Subscribe(
              [](const Models::DcPinInfoReportArgs& a)
              {
                  const auto op = static_cast<int>(a.opcode);
                  Check(a.pinNum < 4 && op <= 3 && a.value <= (op == 1 ? 6u : 1u),
                        "a DC pin event names a pin and a value its field holds");
              })),
          dcOperations(device.DeviceState().DcIoState().OnOperationReport().Subscribe(
              [](const Models::DcInputOperationReportArgs& a)
              {
                  Check(a.inputNum < 4 && a.slaveVoiceNum < 3 && a.slaveMixControlNum < 8 && a.operation <= 7,
                        "a DC operation names a button and an operation");
              })),
          dcSources(device.DeviceState().DcIoState().OnSourceReport().Subscribe(
              [](const Models::DcOutputSourceReportArgs& a)
              { Check(a.outputNum < 4 && a.sourceIndex < 28, "a DC source names an output and a source"); }))
    {
        // Selected pins, so their detail is checked too.
        device.DeviceState().DcIoState().SetMasterInputIndex(0);
        device.DeviceState().DcIoState().SetMasterOutputIndex(3);
    }

    Impl::Device device;
    Vt::Lib::Subscription settings;
    Vt::Lib::Subscription modes;
    Vt::Lib::Subscription links;
    Vt::Lib::Subscription mic;
    Vt::Lib::Subscription dcInfo;
    Vt::Lib::Subscription dcOperations;
    Vt::Lib::Subscription dcSources;
};

inline std::shared_ptr<Vt::Device::Models::Impl::Device>
Make(std::shared_ptr<const Vt::Device::Models::IDeviceIdentity> identity)
{
    auto checked = std::make_shared<CheckedDevice>(std::move(identity));
    return {checked, &checked->device};
}

inline void CheckState(Impl::DeviceState& state)
{
    for (std::size_t i = 0; i <= 24; ++i)
    {
        const auto& pot = state.PotsState().PotAt(i);
        Check(pot.Volume() >= 0 && pot.Volume() <= 151 && pot.Pan() >= -7 && pot.Pan() <= 7,
              "a pot stays within its range");
    }
    for (const auto& label : state.LabelsState().Labels())
    {
        Check(label.size() <= 14, "a label is at most 14 bytes");
        for (const char c : label)
            Check(static_cast<unsigned char>(c) < 0x80, "a label is ASCII");
    }
    Check(state.CaptureMeters().size() == 94, "94 meters");
    const auto inRange = [](const Devices::SolvaneCommon::Models::IGainController& c)
    { return c.Volume() >= 0 && c.Volume() <= 151 && c.Pan() >= -7 && c.Pan() <= 7; };
    auto& gains = state.DirectGainsState();
    for (std::size_t i = 0; i < 48; ++i)
        Check(inRange(gains.BusGainsState().ControllerAt(i)) &&
                  inRange(gains.InputGainsState().ControllerAt(i)) &&
                  inRange(gains.OutputGainsState().ControllerAt(i)),
              "a node's, an input's and an output's gain stay within range");
    for (auto* assignments : {&state.PotAssignmentsState(), &state.ButtonAssignmentsState()})
    {
        for (const std::uint8_t b : assignments->Table())
            Check(b <= 24, "an assignment names one of 24 controls or none");
        for (const std::uint8_t n : assignments->Cached().counts)
            Check(n <= 32, "a control holds at most 32 locations");
    }
    for (std::int32_t c = 0; c < 48; ++c)
        Check(!state.InputInfos().Item(c).Id().empty() && !state.BusInfos().Item(c).Id().empty() &&
                  (c >= 46 || !state.OutputInfos().Item(c).Id().empty()),
              "every input, bus and output has its info");
    auto& monitor = state.MonitorState();
    for (std::int32_t m = 0; m < 3; ++m)
        Check(monitor.GetSourceBus(m) >= 0 && monitor.GetSourceBus(m) < 48, "a monitor listens to a bus");
    Check(monitor.MainMeterIndex() >= 0 && monitor.MainMeterIndex() < 94, "the main meter is one of 94");
}

inline void CheckStates(Vt::Device::Models::Impl::Device& base)
{
    auto& state = dynamic_cast<Impl::Device&>(base).DeviceState();
    CheckState(state);
    auto& receiver = state.StatusReceiver();
    if ((receiver.DeviceFlags() & 8u) != 0)
        receiver.InvalidateCache();
}

inline void CheckPresetRoundTrip(Vt::Device::Models::Impl::Device& base)
{
    auto& device = dynamic_cast<Impl::Device&>(base);
    if (!device.DeviceInfo().DeviceIdentity().IsFake())
        return;
    auto& state = device.DeviceState();
    const auto made = Solvane::PresetData(state);
    Impl::Device copy(device.DeviceInfo().DeviceIdentityPtr());
    copy.DeviceState().DeserialisePreset(made);
    CheckState(copy.DeviceState());
    Check(Solvane::OwnBlocks(Solvane::PresetData(copy.DeviceState())) == Solvane::OwnBlocks(made),
          "a preset applied and made again gives the same blocks");
}

inline constexpr FuzzModel cOrvik{Vt::Products::ProductIds::Orvik, &Make, &CheckStates,
                                  &CheckPresetRoundTrip};

} // namespace Fuzz::Orvik
