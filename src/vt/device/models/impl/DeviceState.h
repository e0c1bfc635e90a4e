#pragma once
// The model-side mirror of one device's settings: it owns the status receiver, the unit state
// and the Dante channel names, and dispatches each received report to the state that owns it.
// Device modules derive from it, handle their own report types (4 and up) and hand every other
// type to this base.
#include "vt/device/models/DeviceInfo.h"
#include "vt/device/models/IDeviceState.h"
#include "vt/device/models/impl/DanteChannelNamesState.h"
#include "vt/device/models/impl/StatusReceiver.h"
#include "vt/device/models/impl/UnitState.h"

#include <memory>

namespace Vt::Device::Models::Impl
{

class DeviceState : public IDeviceState
{
public:
    DeviceState(std::unique_ptr<Impl::StatusReceiver> statusReceiver, const DeviceInfo& deviceInfo);
    ~DeviceState() override = default;
    DeviceState(const DeviceState&) = delete;
    DeviceState& operator=(const DeviceState&) = delete;

    const Vt::Lib::Event<std::int32_t>& OnPresetApplied() const override;
    const Vt::Lib::Event<std::span<const std::uint8_t>>& OnLegacyPresetReceived() const override
    {
        return m_onLegacyPresetReceived;
    }
    Impl::StatusReceiver& StatusReceiver() override { return *m_statusReceiver; }
    Impl::UnitState& UnitState() override { return m_unitState; }
    Impl::DanteChannelNamesState& DanteChannelNamesState() override { return m_danteChannelNamesState; }

    std::shared_ptr<IPreset> CreateLegacyPreset(const std::string& name,
                                                std::span<const std::uint8_t> data) const override;
    bool IsStateRead() const override;
    std::shared_ptr<IPreset> SerialisePreset(const std::string& name) override;
    bool DeserialisePreset(std::span<const std::uint8_t> data) override;
    bool HasLegacyPresets() const override { return m_isLegacy; }
    // Every kind of data is the device's: a module whose firmware kinds share a presets file
    // tells them apart.
    void CheckPresetKind(std::span<const std::uint8_t>) const override {}

    bool IsLegacy() const { return m_isLegacy; }
    bool IsFake() const { return m_isFake; }

    // One report block (network receive thread): its type, the generation the device gave it
    // and its payload.
    virtual void ParseReport(std::uint8_t type, std::uint8_t generation,
                             std::span<const std::uint8_t> payload);

protected:
    // Whether a report differs from the generation last accepted for its type.
    bool IsChanged(std::uint8_t type, std::uint8_t generation) const;
    // Accepts the generation: the report is no longer asked for until it changes again.
    void Confirm(std::uint8_t type, std::uint8_t generation);
    // A report block for a model whose own types are first to end - 1: one of those is handed to
    // `parse` (type, payload -> taken) only when its generation is new, and the generation is
    // confirmed once it was taken, so a refused one is asked for again after the next status;
    // every other type goes to this base.
    template <typename Parse>
    void ParseModelReport(std::uint8_t type, std::uint8_t generation, std::span<const std::uint8_t> payload,
                          std::uint8_t first, std::uint8_t end, Parse parse)
    {
        if (type < first || type >= end)
        {
            DeviceState::ParseReport(type, generation, payload);
            return;
        }
        if (IsChanged(type, generation) && parse(type, payload))
            Confirm(type, generation);
    }

    // Modules write their own parts in ascending type order and then call this base, which
    // makes the preset of everything written so far.
    virtual std::shared_ptr<IPreset> SerialisePresets(const std::string& name, BlockSerialiser& serialiser);
    // A part of type 2 or above applied locally to a demonstration device. The base does nothing.
    virtual void DeserialisePresetPart(std::uint8_t type, std::span<const std::uint8_t> payload);

private:
    std::unique_ptr<Impl::StatusReceiver> m_statusReceiver;
    Impl::UnitState m_unitState;
    bool m_isLegacy;
    bool m_isFake;
    Vt::Lib::Event<std::span<const std::uint8_t>> m_onLegacyPresetReceived;
    Impl::DanteChannelNamesState m_danteChannelNamesState;
};

} // namespace Vt::Device::Models::Impl
