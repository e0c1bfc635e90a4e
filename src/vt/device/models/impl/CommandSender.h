#pragma once
// Builds the command records of one device and hands them to its sender. Device modules derive
// from it and add one Send operation per model command, built with the record writers below.
#include "vt/device/models/ICommandSender.h"
#include "vt/device/models/ISender.h"

namespace Vt::Device::Models::Impl
{

class CommandSender : public ICommandSender
{
public:
    // The field of a text command takes at most this many bytes of text.
    static constexpr std::size_t cMaxTextBytes = 31;

    CommandSender() = default;
    CommandSender(const CommandSender&) = delete;
    CommandSender& operator=(const CommandSender&) = delete;

    // Set by the device model when it is built. Commands sent before are dropped.
    void SetSender(ISender* sender) { m_sender = sender; }

    void SendReportQuery(std::uint8_t reportType) override;
    void SendRestoreDefaults(std::uint32_t parts) override { DoSendRestoreDefaults(parts); }
    void SendSrateChoice(Types::Srate srate) override;
    void SendClockSourceChoice(Types::ClockSource clockSource, std::uint8_t argument) override;
    void SendAdcFiltering(Types::AdcFilter filter) override;
    void SendDacFiltering(Types::DacFilter filter) override;
    void SendChannelName(Types::IoDirection direction, std::uint8_t channel, std::string_view name) override;
    void SendPreset(std::span<const std::uint8_t> data, std::uint8_t generation) override;

protected:
    virtual void DoSendRestoreDefaults(std::uint32_t parts);

    void SendCommand_1_1_1(std::uint8_t id, std::uint8_t p1, std::uint8_t p2, std::uint8_t p3);
    void SendCommand_1_2(std::uint8_t id, std::uint8_t p1, std::uint16_t p2);
    void SendCommand_1_2_4(std::uint8_t id, std::uint8_t p1, std::uint16_t p2, std::uint32_t p3);
    // Text in UTF-8, cut to 31 bytes between characters, zero-terminated when shorter than its
    // field of whole words.
    void SendText(std::uint8_t id, std::uint8_t param, std::string_view text);

    ISender* Sender() const { return m_sender; }

private:
    // One set-control packet holding the record; nothing while no sender is attached.
    template <typename Record> void SendControl(const Record& record);

    ISender* m_sender = nullptr;
};

} // namespace Vt::Device::Models::Impl
