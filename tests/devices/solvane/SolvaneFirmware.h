#pragma once
// A Solvane's firmware as the simulated device runs it: its images of the three voices, the 27
// pots and lamps, the labels, the pot settings and the stored front inputs. It lays out either
// status layout (V4 for protocol 4 and lower) and the labels, pot-settings and front-inputs
// reports by hand from the documented layouts, and applies the commands it receives: each
// command that changes a report returns that report's type, so its generation is raised.
// The mixer (11) and the pot and button assignments (6, 9) come from their images: the mixer's
// 1184 bytes as the report lays them out, one byte per location for the assignments. Direct
// mutes, volumes and pans (20 to 22) and assignments (23, 24) change them. A pan is kept in
// the byte after its location's, where a mono bus keeps a stereo input pair's pan.
// The button modes (7), links (8), DC pins (10) and alerter (12) come from their images, changed
// by commands 11, 13, 14 to 17 and 25 to 27.
#include "support/FirmwareLabels.h"
#include "support/SimulatedDevice.h"

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace SolvaneTests
{

class SolvaneFirmware final : public TestSupport::IFirmwareModel
{
public:
    struct Voice
    {
        std::uint8_t gain = 0;
        std::uint8_t mode = 1; // line
        bool compressorInLineMode = false;
        bool compressorSlow = false;
        std::uint8_t compressorType = 0;
        bool compressorOffWhenSwitchedOut = false;
        bool panLock = false;
        bool gainLock = false;
        bool modeLock = false;
        std::array<std::uint8_t, 3> storedGains{}; // line, microphone, phantom
    };

    explicit SolvaneFirmware(bool isV4) : m_isV4(isV4)
    {
        meters.fill(255);
        const std::array<const char*, 8> shared{"Comm A", "Comm B", "Comm C",    "Aux",
                                                "TB 1",   "TB 2",   "Lazy TB 3", "Lazy TB 4"};
        for (std::size_t k = 0; k < 27; ++k)
            labels[k] = k % 9 < 8 ? shared[k % 9] : std::string("Comm ") + static_cast<char>('A' + k / 9);
    }

    std::array<Voice, 3> voices{};
    std::array<std::pair<std::uint8_t, std::int8_t>, 27> pots{};
    std::uint32_t lamps = 0; // bits 0-26
    bool onAir = false;
    std::array<std::uint8_t, 76> meters{};
    std::array<std::string, 27> labels;
    std::array<std::uint16_t, 27> potSettings{};
    std::vector<std::uint8_t> mixer = std::vector<std::uint8_t>(1184, 0);
    std::vector<std::uint8_t> potAssignments = std::vector<std::uint8_t>(1048, 0);
    std::vector<std::uint8_t> buttonAssignments = std::vector<std::uint8_t>(1048, 0);
    std::array<std::uint8_t, 27> buttonModes{};  // one mode per button
    std::array<std::uint64_t, 27> buttonLinks{}; // per master, two bits per slave
    std::uint32_t dcDirections = 0;
    std::uint32_t dcModes = 0;                    // three bits per pin
    std::array<std::uint32_t, 16> dcOperations{}; // four words per pin, a nibble per cluster
    std::array<std::uint32_t, 4> dcSources{};
    std::array<std::uint8_t, 60> alerter{}; // senders, receivers, chime volumes as the report

    // The mixer image's byte of a location's volume: nodes, then trims, then levels.
    static constexpr std::size_t cVolumesAt = 0x84;

    std::vector<std::uint8_t> ApplySetControl(const std::vector<std::uint8_t>& p) override
    {
        if (p.size() >= 4 && p[0] == 193)
            return TestSupport::ApplyLabelCommand(p, labels) ? std::vector<std::uint8_t>{4}
                                                             : std::vector<std::uint8_t>{};
        std::vector<std::uint8_t> changed;
        for (std::size_t at = 0; at + 4 <= p.size(); at += 4)
        {
            const std::uint8_t a = p[at + 1];
            const std::uint8_t b = p[at + 2];
            const std::size_t location = p[at + 2] | (p[at + 3] << 8);
            Voice* voice = a < 3 ? &voices[a] : nullptr;
            switch (p[at])
            {
            case 5: // gain index: also the stored gain of the current mode
                if (voice)
                {
                    voice->gain = b;
                    voice->storedGains[voice->mode - 1] = b;
                    changed.push_back(13);
                }
                break;
            case 6: // input mode
                if (voice && b >= 1 && b <= 3)
                {
                    voice->mode = b;
                    voice->gain = voice->storedGains[b - 1];
                    changed.push_back(13);
                }
                break;
            case 8:
                if (a < 27)
                    pots[a].first = b;
                break;
            case 9:
                if (a < 27)
                    pots[a].second = static_cast<std::int8_t>(b);
                break;
            case 10: // a press toggles the button's lamp
                if (a < 27 && b == 1)
                    lamps ^= 1u << a;
                break;
            case 11:
                if (a < 27)
                {
                    buttonModes[a] = b & 7u;
                    changed.push_back(7);
                }
                break;
            case 13: // master a, slave b, link in the fourth byte
                if (a < 27 && b < 27 && p[at + 3] <= 3)
                {
                    buttonLinks[a] = (buttonLinks[a] & ~(3ull << (2 * b))) |
                                     (static_cast<std::uint64_t>(p[at + 3]) << (2 * b));
                    changed.push_back(8);
                }
                break;
            case 14:
            case 15:
            case 16:
            case 17:
                if (ApplyDc(p[at], a, b, p[at + 3]))
                    changed.push_back(10);
                break;
            case 25:
            case 26:
                if (a < 27)
                {
                    alerter[(p[at] == 25 ? 0 : 28) + a] = b;
                    changed.push_back(12);
                }
                break;
            case 27:
                if (a < 3)
                {
                    alerter[56 + a] = b;
                    changed.push_back(12);
                }
                break;
            case 12: // pot range
                if (a < 27)
                {
                    potSettings[a] = static_cast<std::uint16_t>((potSettings[a] & ~1u) | (b & 1u));
                    changed.push_back(5);
                }
                break;
            case 28:
                if (voice)
                {
                    voice->compressorType = b;
                    changed.push_back(13);
                }
                break;
            case 29:
                if (voice)
                {
                    voice->compressorOffWhenSwitchedOut = b != 0;
                    changed.push_back(13);
                }
                break;
            case 30: // pan lock: in the status and in the voice's pot settings
                if (voice)
                {
                    voice->panLock = b != 0;
                    potSettings[9u * a] =
                        static_cast<std::uint16_t>((potSettings[9u * a] & ~8u) | (b != 0 ? 8u : 0u));
                    changed.push_back(5);
                }
                break;
            case 20:
                if (ApplyMute(location, a != 0))
                    changed.push_back(11);
                break;
            case 21:
            case 22:
            {
                const std::size_t byte = location + (p[at] == 22 ? 1 : 0);
                if (location < 1048 && byte < 1048)
                {
                    mixer[cVolumesAt + byte] = a;
                    changed.push_back(11);
                }
                break;
            }
            case 23:
            case 24:
                if (location < 1048)
                {
                    (p[at] == 23 ? potAssignments : buttonAssignments)[location] =
                        static_cast<std::uint8_t>(a == 255 ? 0 : a + 1);
                    changed.push_back(p[at] == 23 ? 6 : 9);
                }
                break;
            default:
                break;
            }
        }
        return changed;
    }

    std::vector<std::uint8_t> StatusBlock() const override
    {
        std::vector<std::uint8_t> b(144, 0);
        for (std::size_t i = 0; i < 76; ++i)
            b[i] = meters[i];
        for (std::size_t v = 0; v < 3; ++v)
        {
            const Voice& x = voices[v];
            if (m_isV4)
            {
                b[76 + 2 * v] = x.gain;
                b[77 + 2 * v] = static_cast<std::uint8_t>(
                    (x.mode & 3) | (x.compressorInLineMode << 2) | (x.compressorSlow << 3) |
                    (x.compressorOffWhenSwitchedOut << 4) | (x.panLock << 5) | (x.gainLock << 6) |
                    (x.modeLock << 7));
            }
            else
            {
                b[76 + 3 * v] = x.gain;
                b[77 + 3 * v] = static_cast<std::uint8_t>((x.mode & 3) | (x.panLock << 2) |
                                                          (x.gainLock << 3) | (x.modeLock << 4));
                b[78 + 3 * v] =
                    static_cast<std::uint8_t>(x.compressorOffWhenSwitchedOut | ((x.compressorType & 7) << 1));
            }
        }
        const std::size_t potsAt = m_isV4 ? 88 : 85;
        for (std::size_t c = 0; c < 27; ++c)
        {
            b[potsAt + 2 * c] = pots[c].first;
            b[potsAt + 2 * c + 1] = static_cast<std::uint8_t>(pots[c].second);
        }
        const std::uint32_t word = (lamps & 0x07FFFFFFu) | (onAir ? 0x80000000u : 0u);
        const std::size_t ledsAt = m_isV4 ? 84 : 140;
        for (std::size_t i = 0; i < 4; ++i)
            b[ledsAt + i] = static_cast<std::uint8_t>(word >> (8 * i));
        return b;
    }

    std::optional<std::vector<std::uint8_t>> Report(std::uint8_t type) const override
    {
        std::vector<std::uint8_t> b;
        switch (type)
        {
        case 4:
            return TestSupport::LabelsReport(labels);
        case 5: // 27 u16 pot settings and 2 reserved bytes
            for (const std::uint16_t s : potSettings)
                b.insert(b.end(), {static_cast<std::uint8_t>(s), static_cast<std::uint8_t>(s >> 8)});
            b.insert(b.end(), {0, 0});
            return b;
        case 13: // per voice: the three stored gains and the flags
            for (const Voice& x : voices)
            {
                b.insert(b.end(), x.storedGains.begin(), x.storedGains.end());
                const unsigned compressor = m_isV4 ? (x.compressorSlow << 2) | (x.compressorInLineMode << 3)
                                                   : (x.compressorType & 7u) << 2;
                b.push_back(static_cast<std::uint8_t>((x.mode & 3) | compressor |
                                                      (x.compressorOffWhenSwitchedOut << 4) |
                                                      (x.modeLock << 5) | (x.gainLock << 6)));
            }
            return b;
        case 6:
            return potAssignments;
        case 9:
            return buttonAssignments;
        case 11:
            return mixer;
        case 7: // ten modes to a word
        {
            std::array<std::uint32_t, 3> words{};
            for (std::size_t k = 0; k < 27; ++k)
                words[k / 10] |= static_cast<std::uint32_t>(buttonModes[k] & 7u) << (3 * (k % 10));
            for (const std::uint32_t w : words)
                Append(b, w, 4);
            return b;
        }
        case 8:
            for (const std::uint64_t w : buttonLinks)
                Append(b, w, 8);
            return b;
        case 10:
            Append(b, dcDirections, 4);
            Append(b, dcModes, 4);
            for (const std::uint32_t w : dcOperations)
                Append(b, w, 4);
            for (const std::uint32_t w : dcSources)
                Append(b, w, 4);
            return b;
        case 12:
            return std::vector<std::uint8_t>(alerter.begin(), alerter.end());
        default:
            return std::nullopt;
        }
    }

private:
    static void Append(std::vector<std::uint8_t>& b, std::uint64_t value, std::size_t bytes)
    {
        for (std::size_t i = 0; i < bytes; ++i)
            b.push_back(static_cast<std::uint8_t>(value >> (8 * i)));
    }

    // {14, pin, mode}, {15, pin, cluster, operation}, {16, pin, source, on}, {17, pin, direction}.
    bool ApplyDc(std::uint8_t opcode, std::uint8_t pin, std::uint8_t b, std::uint8_t c)
    {
        if (pin >= 4)
            return false;
        switch (opcode)
        {
        case 14:
            dcModes = (dcModes & ~(7u << (3 * pin))) | (static_cast<std::uint32_t>(b & 7u) << (3 * pin));
            return true;
        case 15:
        {
            if (b >= 27)
                return false;
            std::uint32_t& word = dcOperations[4u * pin + b / 8u];
            const unsigned shift = 4u * (b % 8u);
            word = (word & ~(15u << shift)) | (static_cast<std::uint32_t>(c & 15u) << shift);
            return true;
        }
        case 16:
            if (b >= 31)
                return false;
            dcSources[pin] = c != 0 ? dcSources[pin] | (1u << b) : dcSources[pin] & ~(1u << b);
            return true;
        default:
            dcDirections = b != 0 ? dcDirections | (1u << pin) : dcDirections & ~(1u << pin);
            return true;
        }
    }

    // A node's bit in its bus's word, an input's or an output's bit in its 16-bit mask.
    bool ApplyMute(std::size_t location, bool muted)
    {
        std::size_t byte = 0;
        std::size_t bit = 0;
        if (location < 1024)
        {
            byte = 4 * (location / 32) + (location % 32) / 8;
            bit = location % 8;
        }
        else if (location < 1035)
        {
            byte = 0x80 + (location - 1024) / 8;
            bit = (location - 1024) % 8;
        }
        else if (location < 1048)
        {
            byte = 0x82 + (location - 1035) / 8;
            bit = (location - 1035) % 8;
        }
        else
            return false;
        mixer[byte] =
            static_cast<std::uint8_t>(muted ? mixer[byte] | (1u << bit) : mixer[byte] & ~(1u << bit));
        return true;
    }

    bool m_isV4;
};

} // namespace SolvaneTests
