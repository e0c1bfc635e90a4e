#pragma once
// The model-side mirror of one device's settings.
#include "vt/device/models/IDanteChannelNamesState.h"
#include "vt/device/models/IPreset.h"
#include "vt/device/models/IStatusReceiver.h"
#include "vt/device/models/IUnitState.h"
#include "vt/lib/Event.h"

#include <cstdint>
#include <memory>
#include <span>
#include <string>

namespace Vt::Device::Models
{

class IDeviceState
{
public:
    virtual ~IDeviceState() = default;

    // The preset generation the device announced after applying a preset; UI thread.
    virtual const Vt::Lib::Event<std::int32_t>& OnPresetApplied() const = 0;
    // A legacy device's Preset report, on the network receive thread; the bytes are valid
    // during the call only.
    virtual const Vt::Lib::Event<std::span<const std::uint8_t>>& OnLegacyPresetReceived() const = 0;
    virtual IStatusReceiver& StatusReceiver() = 0;
    virtual IUnitState& UnitState() = 0;
    virtual IDanteChannelNamesState& DanteChannelNamesState() = 0;

    // A preset of the device's model holding exactly these bytes (a legacy device's own data).
    virtual std::shared_ptr<IPreset> CreateLegacyPreset(const std::string& name,
                                                        std::span<const std::uint8_t> data) const = 0;
    // Whether the mirror holds the device's own settings: every report has been read once. A
    // demonstration device's settings are its own from the start.
    virtual bool IsStateRead() const = 0;
    // A preset made from the announced state; nothing when the device itself must supply its
    // data (a real device with legacy presets). UI thread.
    virtual std::shared_ptr<IPreset> SerialisePreset(const std::string& name) = 0;
    // Whether the device supplies its own preset data (which need not read as parts).
    virtual bool HasLegacyPresets() const = 0;
    // Throws PresetRefusedError, saying why, when the preset data was made for another kind of
    // this device and must not reach it. UI thread.
    virtual void CheckPresetKind(std::span<const std::uint8_t> data) const = 0;
    // Whether the preset data must still be sent to the device: a real device applies it itself
    // and its new state comes back through its reports; a demonstration device applies what it
    // can locally and answers false. UI thread.
    virtual bool DeserialisePreset(std::span<const std::uint8_t> data) = 0;
};

} // namespace Vt::Device::Models
