#pragma once
// The Solvane for the device fuzz program, of protocol 5 (current status layout), 4 (the V4
// layout) and 3 (legacy framing and presets). After every datagram every pot lies within 0 to
// 29 and -7 to 7, labels are at most 14 ASCII bytes and there are 76 meters; every direct
// level of the mixer shows a volume of 0 to 29 and a pan of -7 to 7, every assignment names
// no controller or one of the 27, and every input and bus has its info; each voice event
// names voice 0 to 2 and a value its field can hold, each pot range a pot and 0 or 1, each
// button mode, link, DC pin and alerter event a button, pin or voice and a value it can hold
// (links, operations and sources only of the selections). After the
// last, on a demonstration device, a preset made, applied to another and made again gives the
// same blocks.
// A status whose device flags have bit 2 set makes the next one a forced parse, as after
// InvalidateCache.
#include "FuzzCheck.h"
#include "FuzzModel.h"
#include "devices/solvane/models/impl/Device.h"
#include "vt/device/models/impl/Preset.h"
#include "vt/products/ProductIds.h"

#include <memory>
#include <vector>

namespace Fuzz::Solvane
{

namespace Impl = Devices::Solvane::Models::Impl;
using Devices::Solvane::Models::StatusArgs;

inline void CheckEvent(const StatusArgs& e)
{
    using Op = StatusArgs::Opcode;
    Check(e.voiceNumber < 3 && e.mixControlNumber == 0, "a voice event names a voice");
    switch (e.opcode)
    {
    case Op::AnalogueInputMode:
        Check(e.value >= 1 && e.value <= 3, "a mode is line, microphone or phantom");
        break;
    case Op::AnalogueGainIndex:
        Check(e.value <= 255, "a gain fits its byte");
        break;
    case Op::CompressorType:
        Check(e.value <= 2, "a compressor type is one the model takes");
        break;
    case Op::OnAirLed:
        Check(e.voiceNumber == 0 && e.value <= 1, "the on-air lamp is voice 0's and on or off");
        break;
    case Op::AdcFilter:
    case Op::DacFilter:
        Check(false, "the status announces no filters");
        break;
    default:
        Check(e.value <= 1, "a flag is 0 or 1");
        break;
    }
}

namespace Models = Devices::Solvane::Models;

// A Solvane whose events are checked as they are raised (without a UI dispatcher they run at
// once, on the caller); the subscriptions live as long as the device. A master button and
// both DC pins are selected, so their detail events come too.
struct CheckedDevice
{
    CheckedDevice(std::shared_ptr<const Vt::Device::Models::IDeviceIdentity> identity, std::uint32_t protocol)
        : device(std::move(identity), protocol)
    {
        auto& state = device.DeviceState();
        state.ButtonLinksState().SetMasterButtonIndex(13);
        state.DcIoState().SetMasterInputIndex(1);
        state.DcIoState().SetMasterOutputIndex(3);
        subscriptions.push_back(state.StatusReceiver().OnVoiceStatus().Subscribe(&CheckEvent));
        subscriptions.push_back(state.PotsSettingsState().OnReport().Subscribe(
            [](const Models::PotRangeReportArgs& a) {
                Check(a.voiceNum < 3 && a.mixControlNum < 9 && a.range <= 1,
                      "a pot range names a pot, 0 or 1");
            }));
        subscriptions.push_back(state.ButtonModesState().OnReport().Subscribe(
            [](const Models::ButtonModeReportArgs& a)
            {
                Check(a.voiceNum < 3 && a.mixControlNum < 9 &&
                          a.mode <= Vt::Device::Types::ButtonMode::_LastValid,
                      "a button mode names a button and a mode");
            }));
        subscriptions.push_back(state.ButtonLinksState().OnReport().Subscribe(
            [](const Models::ButtonLinkReportArgs& a)
            {
                Check(a.masterVoiceNum == 1 && a.masterMixControlNum == 4, "a link is the master's");
                Check(a.slaveVoiceNum < 3 && a.slaveMixControlNum < 9 &&
                          !(a.slaveVoiceNum == 1 && a.slaveMixControlNum == 4),
                      "a link names another button");
            }));
        subscriptions.push_back(state.ButtonLinksState().OnInfo().Subscribe(
            [](const Models::ButtonLinkInfoArgs& a) {
                Check(a.voiceNum < 3 && a.mixControlNum < 9 && a.value <= 1,
                      "a has-links flag names a button");
            }));
        subscriptions.push_back(state.DcIoState().OnPinInfoReport().Subscribe(
            [](const Models::DcPinInfoReportArgs& a)
            {
                Check(a.pinNum < 4, "a pin info names a pin");
                Check(a.opcode == Models::DcPinInfoReportArgs::Opcode::Mode ? a.value <= 6 : a.value <= 1,
                      "a pin's mode is at most 6, its flags 0 or 1");
            }));
        subscriptions.push_back(state.DcIoState().OnOperationReport().Subscribe(
            [](const Models::DcInputOperationReportArgs& a)
            {
                Check(a.inputNum == 1 && a.slaveVoiceNum < 3 && a.slaveMixControlNum < 9 &&
                          static_cast<std::uint8_t>(a.operation) <= 7,
                      "an operation is the selected input's, of a cluster, at most 7");
            }));
        subscriptions.push_back(state.DcIoState().OnSourceReport().Subscribe(
            [](const Models::DcOutputSourceReportArgs& a) {
                Check(a.outputNum == 3 && a.sourceIndex <= 30, "a source is the selected output's, 0 to 30");
            }));
        subscriptions.push_back(state.AlerterState().OnReport().Subscribe(
            [](const Models::AlerterReportArgs& a)
            {
                Check(static_cast<std::uint8_t>(a.opcode) <= 2 && a.voiceNum < 3 && a.mixControlNum < 9,
                      "an alerter event names a cluster or a voice");
            }));
    }

    Impl::Device device;
    std::vector<Vt::Lib::Subscription> subscriptions;
};

template <std::uint32_t Protocol>
std::shared_ptr<Vt::Device::Models::Impl::Device>
Make(std::shared_ptr<const Vt::Device::Models::IDeviceIdentity> identity)
{
    auto checked = std::make_shared<CheckedDevice>(std::move(identity), Protocol);
    return {checked, &checked->device};
}

inline std::vector<std::uint8_t> PresetData(Vt::Device::Models::Impl::DeviceState& state)
{
    const auto preset = state.SerialisePreset("fuzz");
    auto* framework = dynamic_cast<Vt::Device::Models::Impl::Preset*>(preset.get());
    return framework && framework->RawData() ? *framework->RawData() : std::vector<std::uint8_t>{};
}

// The blocks of the Solvane's own types (2 and up) of preset data.
inline std::vector<std::uint8_t> OwnBlocks(const std::vector<std::uint8_t>& data)
{
    std::vector<std::uint8_t> own;
    for (std::size_t at = 0; data.size() - at >= 4;)
    {
        const std::size_t end = at + 4 + 4u * (data[at + 2] | (data[at + 3] << 8));
        Check(end <= data.size(), "a preset's blocks fit its data");
        if (data[at] >= 2)
            own.insert(own.end(), data.begin() + static_cast<long>(at),
                       data.begin() + static_cast<long>(end));
        at = end;
    }
    return own;
}

inline void CheckState(Impl::DeviceState& state)
{
    for (std::size_t i = 0; i <= 27; ++i)
    {
        const auto& pot = state.PotsState().PotAt(i);
        Check(pot.Volume() >= 0 && pot.Volume() <= 29 && pot.Pan() >= -7 && pot.Pan() <= 7,
              "a pot stays within its range");
    }
    for (const auto& label : state.LabelsState().Labels())
    {
        Check(label.size() <= 14, "a label is at most 14 bytes");
        for (const char c : label)
            Check(static_cast<unsigned char>(c) < 0x80, "a label is ASCII");
    }
    Check(state.CaptureMeters().size() == 76, "76 meters");
    auto& mixer = state.MixerState();
    const auto inRange = [](const Devices::SolvaneCommon::Models::IGainController& c)
    { return c.Volume() >= 0 && c.Volume() <= 29 && c.Pan() >= -7 && c.Pan() <= 7; };
    for (std::size_t i = 0; i < 32; ++i)
        Check(inRange(mixer.BusGainsState().ControllerAt(i)) &&
                  inRange(mixer.OutputGainsState().ControllerAt(i)),
              "a node's and an output's level stay within range");
    for (std::size_t i = 0; i < 11; ++i)
        Check(inRange(mixer.InputGainsState().ControllerAt(i)), "a trim stays within range");
    for (auto* assignments : {&state.PotAssignmentsState(), &state.ButtonAssignmentsState()})
    {
        for (const std::uint8_t b : assignments->Table())
            Check(b <= 27, "an assignment names one of 27 controllers or none");
    }
    for (std::int32_t c = 0; c < 32; ++c)
        Check(!state.InputInfos().Item(c).Id().empty() && !state.BusInfos().Item(c).Id().empty(),
              "every input and bus has its info");
}

inline void CheckStates(Vt::Device::Models::Impl::Device& base)
{
    auto& device = dynamic_cast<Impl::Device&>(base);
    auto& state = device.DeviceState();
    CheckState(state);
    auto& receiver = state.StatusReceiver();
    if ((receiver.DeviceFlags() & 4u) != 0)
        receiver.InvalidateCache();
}

inline void CheckPresetRoundTrip(Vt::Device::Models::Impl::Device& base)
{
    auto& device = dynamic_cast<Impl::Device&>(base);
    auto& state = device.DeviceState();
    if (!device.DeviceInfo().DeviceIdentity().IsFake() || device.DeviceInfo().IsLegacyPresets())
        return;
    const auto made = PresetData(state);
    Impl::Device copy(device.DeviceInfo().DeviceIdentityPtr(), state.ProtocolVersion());
    copy.DeviceState().DeserialisePreset(made);
    CheckState(copy.DeviceState());
    Check(OwnBlocks(PresetData(copy.DeviceState())) == OwnBlocks(made),
          "a preset applied and made again gives the same blocks");
}

inline constexpr FuzzModel cSolvane5{Vt::Products::ProductIds::Solvane, &Make<5>, &CheckStates,
                                     &CheckPresetRoundTrip};
inline constexpr FuzzModel cSolvane4{Vt::Products::ProductIds::Solvane, &Make<4>, &CheckStates,
                                     &CheckPresetRoundTrip};
inline constexpr FuzzModel cSolvane3{Vt::Products::ProductIds::Solvane, &Make<3>, &CheckStates,
                                     &CheckPresetRoundTrip};

} // namespace Fuzz::Solvane
