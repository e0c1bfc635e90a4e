#pragma once
// The firmware of a simulated TarnD, of either kind, as a loopback test plugs it into the
// simulated device: it keeps the unit's values, applies the module's commands (entries of
// {command, index, value, 0}: 5 a gain, 6 an input mode, 7 an input choice, 8 a pairing) and
// lays out its status block and reports by hand from the documented layouts. It shares no code
// with the module.
#include "support/SimulatedDevice.h"

#include <array>
#include <cstdint>
#include <vector>

namespace TarnDTests
{

// What both kinds keep: sixteen channels in eight pairs.
struct TarnDUnit
{
    std::array<std::uint8_t, 16> modes{};  // 1 line, 2 microphone, 3 phantom
    std::array<std::uint8_t, 8> choices{}; // 0 auto, 1 analogue, 2 AES3
    std::uint8_t pairings = 0;             // bit p: pair p is stereo
    std::uint8_t locks = 0;                // bit p: pair p's AES3 receiver is locked
    std::uint8_t selections = 0;           // bit p: pair p plays its AES3 input
    std::array<std::uint8_t, 32> levels{}; // inputs 0-15, outputs 16-31; 0 silence

    TarnDUnit() { modes.fill(1); }

    // A meter byte as the unit sends it: 255 is silence.
    std::uint8_t MeterByte(std::size_t i) const { return static_cast<std::uint8_t>(255 - levels[i]); }

    std::uint32_t ModeWord() const
    {
        std::uint32_t word = 0;
        for (std::size_t c = 0; c < 16; ++c)
            word |= static_cast<std::uint32_t>(modes[c] & 3u) << (2 * c);
        return word;
    }
    std::uint16_t ChoiceWord() const
    {
        std::uint16_t word = 0;
        for (std::size_t p = 0; p < 8; ++p)
            word = static_cast<std::uint16_t>(word | (choices[p] & 3u) << (2 * p));
        return word;
    }
};

inline void PutLe32(std::vector<std::uint8_t>& b, std::size_t at, std::uint32_t v)
{
    for (std::size_t i = 0; i < 4; ++i)
        b[at + i] = static_cast<std::uint8_t>(v >> (8 * i));
}

// Current firmware: a 36-byte status (32 meters, AES3 locks, selections, two reserved bytes),
// report 4 (u16 input choices, two reserved bytes) and report 5 (a gain byte per channel and
// input mode at 4c + mode, u32 input modes at 64, pairings at 68, three reserved bytes).
class TarnDFirmware final : public TestSupport::IFirmwareModel, public TarnDUnit
{
public:
    static constexpr std::uint8_t cIoBoard = 4;
    static constexpr std::uint8_t cMicInBoard = 5;

    std::array<std::array<std::uint8_t, 4>, 16> gains{}; // by channel, then by mode

    std::vector<std::uint8_t> ApplySetControl(const std::vector<std::uint8_t>& payload) override
    {
        std::vector<std::uint8_t> changed;
        for (std::size_t at = 0; at + 4 <= payload.size(); at += 4)
        {
            const std::uint8_t i = payload[at + 1];
            const std::uint8_t v = payload[at + 2];
            switch (payload[at])
            {
            case 5:
                if (i < 16)
                    gains[i][modes[i] & 3u] = v, changed.push_back(cMicInBoard);
                break;
            case 6:
                if (i < 16)
                    modes[i] = v, changed.push_back(cMicInBoard);
                break;
            case 7:
                if (i < 8)
                    choices[i] = v, changed.push_back(cIoBoard);
                break;
            case 8:
                if (i < 8)
                    pairings = static_cast<std::uint8_t>(v ? pairings | 1u << i : pairings & ~(1u << i)),
                    changed.push_back(cMicInBoard);
                break;
            default:
                break;
            }
        }
        return changed;
    }

    std::vector<std::uint8_t> StatusBlock() const override
    {
        std::vector<std::uint8_t> block(36, 0);
        for (std::size_t i = 0; i < 32; ++i)
            block[i] = MeterByte(i);
        block[32] = locks;
        block[33] = selections;
        return block;
    }

    std::optional<std::vector<std::uint8_t>> Report(std::uint8_t type) const override
    {
        if (type == cIoBoard)
        {
            const std::uint16_t word = ChoiceWord();
            return std::vector<std::uint8_t>{static_cast<std::uint8_t>(word),
                                             static_cast<std::uint8_t>(word >> 8), 0, 0};
        }
        if (type == cMicInBoard)
        {
            std::vector<std::uint8_t> report(72, 0);
            for (std::size_t c = 0; c < 16; ++c)
                for (std::size_t m = 0; m < 4; ++m)
                    report[4 * c + m] = gains[c][m];
            PutLe32(report, 64, ModeWord());
            report[68] = pairings;
            return report;
        }
        return std::nullopt;
    }
};

// Old firmware: no reports of its own; everything in a 60-byte status (32 meters, a gain per
// channel at 32, u32 input modes at 48, pairings at 52, locks at 53, selections at 54, u16
// input choices at 56).
class TarnDLegacyFirmware final : public TestSupport::IFirmwareModel, public TarnDUnit
{
public:
    std::array<std::uint8_t, 16> gains{};

    std::vector<std::uint8_t> ApplySetControl(const std::vector<std::uint8_t>& payload) override
    {
        for (std::size_t at = 0; at + 4 <= payload.size(); at += 4)
        {
            const std::uint8_t i = payload[at + 1];
            const std::uint8_t v = payload[at + 2];
            if (payload[at] == 5 && i < 16)
                gains[i] = v;
            else if (payload[at] == 6 && i < 16)
                modes[i] = v;
            else if (payload[at] == 7 && i < 8)
                choices[i] = v;
            else if (payload[at] == 8 && i < 8)
                pairings = static_cast<std::uint8_t>(v ? pairings | 1u << i : pairings & ~(1u << i));
        }
        return {};
    }

    std::vector<std::uint8_t> StatusBlock() const override
    {
        std::vector<std::uint8_t> block(60, 0);
        for (std::size_t i = 0; i < 32; ++i)
            block[i] = MeterByte(i);
        for (std::size_t c = 0; c < 16; ++c)
            block[32 + c] = gains[c];
        PutLe32(block, 48, ModeWord());
        block[52] = pairings;
        block[53] = locks;
        block[54] = selections;
        const std::uint16_t choicesWord = ChoiceWord();
        block[56] = static_cast<std::uint8_t>(choicesWord);
        block[57] = static_cast<std::uint8_t>(choicesWord >> 8);
        return block;
    }
};

} // namespace TarnDTests
