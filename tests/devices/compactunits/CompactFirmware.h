#pragma once
// The firmware of each compact unit as the loopback tests plug it into the simulated device:
// its Ui and Mic report images (and Brennic's Alerts), the LEDs, temperature and meters of its
// status, and its commands applied to them. Written from the documented layouts and command
// tables; it shares no code with the module.
#include "support/SimulatedDevice.h"

#include <array>
#include <cstdint>
#include <optional>
#include <vector>

namespace CompactTests
{

using TestSupport::ByteVector;

class UnitFirmware : public TestSupport::IFirmwareModel
{
public:
    static constexpr std::uint8_t cUi = 4;
    static constexpr std::uint8_t cMic = 5;
    static constexpr std::uint8_t cAlerts = 6;

    ByteVector ui;
    ByteVector mic = ByteVector(4, 0); // gain, flags (1 compressor, 2 phantom, 4 gain lock, 8 phantom lock)
    std::array<std::uint8_t, 17> meters{};
    std::uint32_t leds = 0;
    std::int8_t temperature = 0;

    // Commands of {id, byte 1, byte 2, byte 3}; returns the reports they changed.
    std::vector<std::uint8_t> ApplySetControl(const ByteVector& payload) override
    {
        std::vector<std::uint8_t> changed;
        for (std::size_t at = 0; at + 4 <= payload.size(); at += 4)
        {
            const auto report = Apply(payload[at], payload[at + 1], payload[at + 2]);
            if (report && (changed.empty() || changed.back() != *report))
                changed.push_back(*report);
        }
        return changed;
    }

    ByteVector StatusBlock() const override
    {
        ByteVector block(24, 0);
        for (std::size_t i = 0; i < meters.size(); ++i)
            block[i] = static_cast<std::uint8_t>(255 - meters[i]);
        block[20] = static_cast<std::uint8_t>(leds);
        if (ledWidth == 2)
            block[21] = static_cast<std::uint8_t>(leds >> 8);
        block[23] = static_cast<std::uint8_t>(temperature);
        return block;
    }

    std::optional<ByteVector> Report(std::uint8_t type) const override
    {
        if (type == cUi)
            return ui;
        if (type == cMic)
            return mic;
        if (type == cAlerts && hasAlerts)
            return ByteVector(16, 0);
        return std::nullopt;
    }

protected:
    UnitFirmware(std::size_t uiSize, std::size_t ledBytes, bool alerts)
        : ui(uiSize, 0), ledWidth(ledBytes), hasAlerts(alerts)
    {
    }

    // One command; the report it changed, if any.
    virtual std::optional<std::uint8_t> Apply(std::uint8_t id, std::uint8_t b1, std::uint8_t b2) = 0;

    std::uint8_t MicCommand(std::uint8_t field, std::uint8_t value)
    {
        static constexpr std::array<std::uint8_t, 5> masks{0, 2, 1, 4, 8}; // gain, phantom, compressor, locks
        if (field == 0)
            mic[0] = value;
        else
            mic[1] =
                static_cast<std::uint8_t>(value != 0 ? (mic[1] | masks[field]) : (mic[1] & ~masks[field]));
        return cMic;
    }
    // bits-wide field of index i in the little-endian word of `width` bytes at `offset`.
    void SetBits(std::size_t offset, std::size_t width, unsigned bits, unsigned index, unsigned value)
    {
        unsigned word = 0;
        for (std::size_t i = 0; i < width; ++i)
            word |= static_cast<unsigned>(ui[offset + i]) << (8 * i);
        const unsigned mask = ((1u << bits) - 1u) << (bits * index);
        word = (word & ~mask) | ((value << (bits * index)) & mask);
        for (std::size_t i = 0; i < width; ++i)
            ui[offset + i] = static_cast<std::uint8_t>(word >> (8 * i));
    }
    void Press(unsigned bit, std::uint8_t pressed)
    {
        leds = pressed ? (leds | (1u << bit)) : (leds & ~(1u << bit));
    }

private:
    std::size_t ledWidth;
    bool hasAlerts;
};

// Vennic: 5 gain, 6 phantom, 7 compressor, 8 volume {v, pot}, 9 pan {p, pot}, 10 button
// {pressed, button}, 11 button mode {button, mode}, 12 PGM mute enable {button, on}, 13 pot mode
// {pot, mode}, 14 gain lock, 15 phantom lock. Ui: u16 modes at 0, u16 pot modes at 2,
// volume/pan at 4 + 2p / 5 + 2p, PGM mute bits at 20.
class VennicFirmware final : public UnitFirmware
{
public:
    VennicFirmware() : UnitFirmware(24, 1, false) {}

private:
    std::optional<std::uint8_t> Apply(std::uint8_t id, std::uint8_t b1, std::uint8_t b2) override
    {
        switch (id)
        {
        case 5:
            return MicCommand(0, b1);
        case 6:
            return MicCommand(1, b1);
        case 7:
            return MicCommand(2, b1);
        case 14:
            return MicCommand(3, b1);
        case 15:
            return MicCommand(4, b1);
        case 8:
            if (b2 < 8)
                ui[4 + 2 * b2] = b1;
            return cUi;
        case 9:
            if (b2 < 8)
                ui[5 + 2 * b2] = b1;
            return cUi;
        case 10:
            Press(b2, b1);
            return std::nullopt;
        case 11:
            SetBits(0, 2, 4, b1, b2);
            return cUi;
        case 12:
            SetBits(20, 1, 1, b1, b2);
            return cUi;
        case 13:
            SetBits(2, 2, 2, b1, b2);
            return cUi;
        default:
            return std::nullopt;
        }
    }
};

// Ostrel: as Vennic's ids with 12 the button link; Ui: modes at 0, links at 1, pot modes at 2,
// the three volumes at 3, the sidetone pan (pot 3) at 7.
class OstrelFirmware final : public UnitFirmware
{
public:
    OstrelFirmware() : UnitFirmware(8, 1, false) {}

private:
    std::optional<std::uint8_t> Apply(std::uint8_t id, std::uint8_t b1, std::uint8_t b2) override
    {
        switch (id)
        {
        case 5:
            return MicCommand(0, b1);
        case 6:
            return MicCommand(1, b1);
        case 7:
            return MicCommand(2, b1);
        case 14:
            return MicCommand(3, b1);
        case 15:
            return MicCommand(4, b1);
        case 8:
            if (b2 < 3)
                ui[3 + b2] = b1;
            return cUi;
        case 9:
            if (b2 == 3)
                ui[7] = b1;
            return cUi;
        case 10:
            Press(b2, b1);
            return std::nullopt;
        case 11:
            SetBits(0, 1, 4, b1, b2);
            return cUi;
        case 12:
            SetBits(1, 1, 1, b1, b2);
            return cUi;
        case 13:
            SetBits(2, 1, 2, b1, b2);
            return cUi;
        default:
            return std::nullopt;
        }
    }
};

// Brennic: 5-7 as the others, 11 dim {amount}, 12 volume, 13 pan, 14 button, 15 button mode,
// 16 pot mode, 17 gain lock, 18 phantom lock. Ui as Vennic's with the dim amount at 20; the LED
// word's talk button LEDs are bits 0-3.
class BrennicFirmware final : public UnitFirmware
{
public:
    BrennicFirmware() : UnitFirmware(24, 2, true) {}

private:
    std::optional<std::uint8_t> Apply(std::uint8_t id, std::uint8_t b1, std::uint8_t b2) override
    {
        switch (id)
        {
        case 5:
            return MicCommand(0, b1);
        case 6:
            return MicCommand(1, b1);
        case 7:
            return MicCommand(2, b1);
        case 17:
            return MicCommand(3, b1);
        case 18:
            return MicCommand(4, b1);
        case 11:
            ui[20] = b1;
            return cUi;
        case 12:
            if (b2 < 8)
                ui[4 + 2 * b2] = b1;
            return cUi;
        case 13:
            if (b2 < 8)
                ui[5 + 2 * b2] = b1;
            return cUi;
        case 14:
            Press(b2, b1);
            return std::nullopt;
        case 15:
            SetBits(0, 2, 4, b1, b2);
            return cUi;
        case 16:
            SetBits(2, 2, 2, b1, b2);
            return cUi;
        default:
            return std::nullopt;
        }
    }
};

} // namespace CompactTests
