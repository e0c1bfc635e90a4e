/*
 * Gives each speaker setting a typed call that pairs a command id with one or two argument bytes.
 * The calls meet in the private Send, which fills the unused bytes and hands the four to the
 * framework's base class; restoring defaults goes straight to that base. Nothing is compared with
 * earlier values here, so the same call made twice sends twice, and leaving out unchanged values
 * is up to the caller.
 */
#pragma once
// Sends the speakers' commands {id, byte 1, byte 2, byte 3} through the framework's four-byte
// command; no state of its own.
#include "devices/corlaspeakers/models/Command.h"
#include "devices/corlaspeakers/models/ICommandSender.h"
#include "vt/device/models/impl/CommandSender.h"

namespace Devices::CorlaSpeakers::Models::Impl
{

// The framework's class of the same name does the sending, while the interface is what the state
// objects hold. Inside this class the two must be told apart by their full names.
class CommandSender : public Vt::Device::Models::Impl::CommandSender, public Models::ICommandSender
{
public:
    // The priority goes before the channel: giving priority 1 to channel 3 sends 10, 1, 3, 0.
    // Swapping the two would still compile, as both are bytes.
    void SendChannelForPriority(std::uint8_t priority, std::uint8_t channel) override
    {
        Send(Command::ChannelPriority, priority, channel);
    }
    void SendDarkMode(bool on) override { Send(Command::DarkMode, Flag(on)); }
    void SendDelay(std::uint8_t ch, std::uint8_t ms) override { Send(Command::ChannelDelay, ch, ms); }
    void SendDisplayBrightness(std::uint8_t percent) override { Send(Command::DisplayBrightness, percent); }
    // The slot has no name because it is dropped: type 2 sends 18, 0, 2, 0 for any slot.
    void SendEqType(std::uint8_t, std::uint8_t type) override { Send(Command::EqType, 0, type); }
    void SendFilter(std::uint8_t ch, bool on) override { Send(Command::ChannelFilter, ch, Flag(on)); }
    void SendLfCut(bool on) override { Send(Command::LfCut, Flag(on)); }
    void SendLineup(std::uint8_t index) override { Send(Command::Lineup, index); }
    void SendMenuEnable(bool on) override { Send(Command::RearButtonsEnable, Flag(on)); }
    void SendMeterMode(std::uint8_t index) override { Send(Command::MeterMode, index); }
    void SendMinSolo(std::uint8_t index) override { Send(Command::MinSolo, index); }
    void SendMinVolume(std::uint8_t index) override { Send(Command::MinVolume, index); }
    void SendMixEnable(std::uint8_t mixType, bool on) override
    {
        Send(Command::MixEnable, mixType, Flag(on));
    }
    void SendMixSelection(std::uint8_t mixType) override { Send(Command::MixSelection, mixType); }
    void SendMixSelectionEnable(bool on) override { Send(Command::MixSelectionEnable, Flag(on)); }
    void SendPassword(std::uint8_t value) override { Send(Command::SetPassword, value); }
    void SendPasswordEnable(bool on) override { Send(Command::RearPasswordEnable, Flag(on)); }
    void SendPhaseInvert(bool on) override { Send(Command::PhaseInvert, Flag(on)); }
    void SendPotEnable(bool on) override { Send(Command::PotEnable, Flag(on)); }
    void SendPowerSave(std::uint8_t index) override { Send(Command::PowerSave, index); }
    void SendSoloDim(std::uint8_t index) override { Send(Command::SoloDim, index); }
    void SendSpeakerGroup(std::uint8_t group) override { Send(Command::SpeakerGroup, group); }
    void SendTrim(std::uint8_t ch, std::int8_t trim) override
    {
        // The cast keeps the two's complement bits, so a trim of -1 on input 2 sends 8, 2, 255, 0.
        Send(Command::ChannelTrim, ch, static_cast<std::uint8_t>(trim));
    }
    void SendVolume(std::uint8_t volume) override { Send(Command::Volume, volume); }
    void SendVolumeBoost(std::uint8_t index) override { Send(Command::VolumeBoost, index); }
    void SendVolumeLimit(std::uint8_t index) override { Send(Command::VolumeLimit, index); }
    void SendSoloMuteable(bool on) override { Send(Command::SoloMuteable, Flag(on)); }
    void SendSoloMuted(bool on) override { Send(Command::SoloMuted, Flag(on)); }
    void SendRestoreDefaults(std::uint32_t parts) override
    {
        // The full name is needed: a plain call would find this override again and recurse without
        // end.
        Vt::Device::Models::Impl::CommandSender::SendRestoreDefaults(parts);
    }

private:
    static constexpr std::uint8_t Flag(bool on) { return on ? 1 : 0; }
    // Commands with one argument leave b2 at 0, and the last byte is 0 for every command sent
    // here: a minimum volume index of 4 sends 15, 4, 0, 0.
    void Send(Command id, std::uint8_t b1, std::uint8_t b2 = 0)
    {
        SendCommand_1_1_1(static_cast<std::uint8_t>(id), b1, b2, 0);
    }
};

} // namespace Devices::CorlaSpeakers::Models::Impl
