#pragma once
// Sends a compact unit's commands with its model's ids (UnitLayout's CommandIds): value-first
// commands {id, value, index, 0}, index-first commands {id, index, value, 0}, the others {id,
// value, 0, 0}. Stateless beyond the framework's sender.
#include "devices/compactunits/models/ICommandSender.h"
#include "devices/compactunits/models/UnitLayout.h"
#include "vt/device/models/impl/CommandSender.h"

namespace Devices::CompactUnits::Models::Impl
{

class CommandSender : public Vt::Device::Models::Impl::CommandSender, public Models::ICommandSender
{
public:
    explicit CommandSender(const CommandIds& ids) : m_ids(ids) {}

    void SendMicGain(std::uint8_t gainIndex) override { SendMic(m_ids.micGain, gainIndex); }
    void SendPhantom(bool on) override { SendMic(m_ids.phantom, on ? 1 : 0); }
    void SendCompressor(bool slow) override { SendMic(m_ids.compressor, slow ? 1 : 0); }
    void SendPotVolume(std::uint8_t pot, std::uint8_t volume) override { Send(m_ids.potVolume, volume, pot); }
    void SendPotPan(std::uint8_t pot, std::int8_t pan) override
    {
        Send(m_ids.potPan, static_cast<std::uint8_t>(pan), pot);
    }
    void SendButton(std::uint8_t button, bool pressed) override
    {
        Send(m_ids.button, pressed ? 1 : 0, button);
    }
    void SendButtonMode(std::uint8_t button, std::uint8_t mode) override
    {
        Send(m_ids.buttonMode, button, mode);
    }
    void SendPgmMuteEnable(std::uint8_t button, bool enabled) override
    {
        Send(m_ids.pgmMuteEnable, button, enabled ? 1 : 0);
    }
    void SendButtonLink(std::uint8_t button, bool linked) override
    {
        Send(m_ids.buttonLink, button, linked ? 1 : 0);
    }
    void SendPotMode(std::uint8_t pot, std::uint8_t mode) override { Send(m_ids.potMode, pot, mode); }
    void SendMicGainLock(bool locked) override { SendMic(m_ids.micGainLock, locked ? 1 : 0); }
    void SendPhantomLock(bool locked) override { SendMic(m_ids.phantomLock, locked ? 1 : 0); }
    void SendDim(std::uint8_t amount) override { Send(m_ids.auxDim, amount, 0); }

private:
    // {id, byte 1, byte 2, 0}; nothing for a command the model has not (id 0).
    void Send(std::uint8_t id, std::uint8_t byte1, std::uint8_t byte2);
    // {id, value, 0, 0}, built as id, byte and a 16-bit zero where the model says so.
    void SendMic(std::uint8_t id, std::uint8_t value);

    const CommandIds m_ids;
};

} // namespace Devices::CompactUnits::Models::Impl
