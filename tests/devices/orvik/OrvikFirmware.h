/*
 * Keeps a device's settings in public fields that a test can preset or inspect, and turns them to
 * and from bytes on request. ApplySetControl decodes a command into the fields and returns the
 * report types it touched; Report builds its bytes from the same fields at the moment of the call,
 * so no second copy can fall out of step. A field written directly by a test returns no type, so
 * the test must raise that report's generation itself before the model will fetch the change.
 */
#pragma once
// An Orvik's firmware as the simulated device runs it, written from the documented layouts: the
// 96-byte status block (94 raw meters), and the 109 reports laid out from its images: labels,
// pot settings, the 24 pot and 24 button assignment lists, button modes and links, the pots'
// volumes and pans, the lamps, the pairings, the 48 x 48 matrix's gains and mutes, the input and
// output gains, the in/out mutes and the monitors; the DC pins and microphone inputs reports
// answer with zeros of their size. It applies the family's and the Orvik's commands; each command that
// changes a report returns that report's type, so its generation is raised. A pan is kept in
// the byte after its location's.
#include "support/FirmwareLabels.h"
#include "support/SimulatedDevice.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace OrvikTests
{

// Gains, mutes and assignments share one location number: 0 to 2303 are the matrix, 48 inputs for
// each bus in turn, 2304 to 2351 the inputs and 2352 to 2399 the outputs. Location 2384 is
// therefore output 32.
class OrvikFirmware final : public TestSupport::IFirmwareModel
{
public:
    OrvikFirmware()
    {
        // Raw meters run downwards: the loopback test sets 5 and expects 250, so 255 is the lowest
        // level.
        meters.fill(255);
        // Three groups of eight: k = 10 gives 'A' + 1 and 10 % 8 + 1, "B3", and k = 23 gives "C8".
        for (std::size_t k = 0; k < 24; ++k)
            labels[k] = std::string(1, static_cast<char>('A' + k / 8)) + std::to_string(k % 8 + 1);
    }

    std::array<std::uint8_t, 94> meters{};
    std::array<std::string, 24> labels;
    std::array<std::uint8_t, 24> potSettings{};
    // Each list holds locations in the order they were assigned, and the report keeps that order.
    std::array<std::vector<std::uint16_t>, 24> potAssignments;
    std::array<std::vector<std::uint16_t>, 24> buttonAssignments;
    std::array<std::uint8_t, 24 * 24> links{}; // [master * 24 + slave]
    std::array<std::uint8_t, 24> buttonModes{};
    std::array<std::pair<std::uint8_t, std::int8_t>, 24> pots{};
    std::uint32_t lamps = 0;
    std::uint32_t inputPairs = 0;
    std::uint32_t busPairs = 0;
    std::vector<std::uint8_t> matrix = std::vector<std::uint8_t>(48 * 48, 0);
    // One word per bus with a bit per input; only the low 48 bits are used.
    std::array<std::uint64_t, 48> busMutes{};
    std::array<std::uint8_t, 48> inputGains{};
    std::array<std::uint8_t, 48> outputGains{};
    std::uint64_t inputMutes = 0;
    std::uint64_t outputMutes = 0;
    std::array<std::uint8_t, 3> monitorBus{};
    std::array<bool, 3> monitorLineOut{};
    bool testTone = false;
    std::uint8_t mainMeter = 0;

    // Apart from labels, a payload is a run of four-byte commands, applied in order; a shorter
    // remainder is ignored. An unknown command or an index out of range changes nothing and adds
    // no type. A type is added even when the value was the same already, and can appear more than
    // once.
    std::vector<std::uint8_t> ApplySetControl(const std::vector<std::uint8_t>& p) override
    {
        // A label command carries text, so it takes the whole payload and must be caught before
        // the loop would read its letters as commands.
        if (p.size() >= 4 && p[0] == 193)
            return TestSupport::ApplyLabelCommand(p, labels) ? std::vector<std::uint8_t>{4}
                                                             : std::vector<std::uint8_t>{};
        std::vector<std::uint8_t> changed;
        for (std::size_t at = 0; at + 4 <= p.size(); at += 4)
        {
            const std::uint8_t a = p[at + 1];
            const std::uint8_t b = p[at + 2];
            const std::uint8_t c = p[at + 3];
            // Low byte first: 0x50, 0x09 is 0x0950, location 2384.
            const std::size_t location = b | (c << 8);
            switch (p[at])
            {
            case 8:
            case 9:
                if (a < 24)
                {
                    if (p[at] == 8)
                        pots[a].first = b;
                    else
                        pots[a].second = static_cast<std::int8_t>(b);
                    // The pan's byte is read as signed, so 253 is -3. Volume and pan share report
                    // 58.
                    changed.push_back(58);
                }
                break;
            case 10: // a press toggles the button's lamp
                // A release, with b at 0, leaves the lamp alone and reports nothing.
                if (a < 24 && b == 1)
                {
                    lamps ^= 1u << a;
                    changed.push_back(59);
                }
                break;
            case 11:
                if (a < 24)
                {
                    // Cut to four bits because report 30 packs two modes into a byte; a larger
                    // value would spill into its neighbour.
                    buttonModes[a] = b & 0x0F;
                    changed.push_back(30);
                }
                break;
            case 12:
                if (a < 24)
                {
                    // Only bit 0 is replaced: a setting of 2 with b = 1 becomes 3.
                    potSettings[a] = static_cast<std::uint8_t>((potSettings[a] & ~1u) | (b & 1u));
                    changed.push_back(5);
                }
                break;
            case 13:
                if (a < 24 && b < 24)
                {
                    // a is the master and b the slave. The value is cut to four bits for the same
                    // packing as the button modes, in report 31.
                    links[a * 24u + b] = c & 0x0F;
                    changed.push_back(31);
                }
                break;
            case 18:
            case 19:
                if (a < 24)
                {
                    auto& word = p[at] == 18 ? inputPairs : busPairs;
                    // a is the pair's number: {18, 16, 1, 0} sets bit 16 of the input pairings and
                    // leaves the other pairs as they were.
                    word = b != 0 ? word | (1u << a) : word & ~(1u << a);
                    changed.push_back(60);
                }
                break;
            case 20:
                ApplyMute(location, a != 0, changed);
                break;
            case 21:
            case 22:
                // Command 22 sets the pan, one byte after the location it names.
                ApplyGain(location + (p[at] == 22 ? 1 : 0), a, changed);
                break;
            case 23:
            case 24:
                // The numbers are the first report type of each set: pots use 6 to 29 and buttons
                // 32 to 55.
                ApplyAssignment(p[at] == 23 ? potAssignments : buttonAssignments, p[at] == 23 ? 6 : 32, a,
                                location, changed);
                break;
            case 25:
            case 26:
                if (a < 3)
                {
                    if (p[at] == 25)
                        monitorBus[a] = b;
                    else
                        monitorLineOut[a] = b != 0;
                    changed.push_back(61);
                }
                break;
            case 27:
                testTone = b != 0;
                changed.push_back(61);
                break;
            case 34:
                // The meter is in a, unlike the test tone above, whose value is in b.
                mainMeter = a;
                changed.push_back(61);
                break;
            default:
                break;
            }
        }
        return changed;
    }

    std::vector<std::uint8_t> StatusBlock() const override
    {
        std::vector<std::uint8_t> b(96, 0);
        // The 94 meters fill the front of the block and the last two bytes stay zero.
        std::copy(meters.begin(), meters.end(), b.begin());
        return b;
    }

    // Types that come in runs are worked out from their offset first, and the single ones follow
    // in the switch. A type outside 4 to 112 gives nullopt, which differs from a report with empty
    // content.
    std::optional<std::vector<std::uint8_t>> Report(std::uint8_t type) const override
    {
        std::vector<std::uint8_t> b;
        if (type >= 6 && type < 30)
            return AssignmentReport(potAssignments[type - 6u]);
        if (type >= 32 && type < 56)
            return AssignmentReport(buttonAssignments[type - 32u]);
        // Each report holds two buses of 48 gains: type 63 is bytes 96 to 191, buses 2 and 3.
        if (type >= 62 && type < 86)
            return std::vector<std::uint8_t>(matrix.begin() + 96 * (type - 62),
                                             matrix.begin() + 96 * (type - 61));
        if (type >= 86 && type < 110)
        {
            // Six bytes carry a bus's 48 mute bits, lowest first, so type 87 is buses 2 and 3 in
            // 12 bytes.
            for (const std::size_t bus : {2u * (type - 86u), 2u * (type - 86u) + 1})
                for (int i = 0; i < 6; ++i)
                    b.push_back(static_cast<std::uint8_t>(busMutes[bus] >> (8 * i)));
            return b;
        }
        switch (type)
        {
        case 4:
            return TestSupport::LabelsReport(labels);
        case 5:
            return std::vector<std::uint8_t>(potSettings.begin(), potSettings.end());
        case 30:
            // The even button takes the low half of the byte. Button 7 in mode 3 makes byte 3
            // equal to 0x30.
            for (std::size_t i = 0; i < 12; ++i)
                b.push_back(static_cast<std::uint8_t>(buttonModes[2 * i] | (buttonModes[2 * i + 1] << 4)));
            return b;
        case 31:
            // Twelve bytes per master, packed like the modes: a link of 1 from master 2 to slave 5
            // is 0x10 in byte 26.
            for (std::size_t m = 0; m < 24; ++m)
                for (std::size_t j = 0; j < 12; ++j)
                    b.push_back(
                        static_cast<std::uint8_t>(links[m * 24 + 2 * j] | (links[m * 24 + 2 * j + 1] << 4)));
            return b;
        case 56:
            return std::vector<std::uint8_t>(72, 0);
        case 57:
            return std::vector<std::uint8_t>(12, 0);
        case 58:
            for (const auto& [volume, pan] : pots)
                b.insert(b.end(), {volume, static_cast<std::uint8_t>(pan)});
            return b;
        case 59:
            Put(b, lamps, 4);
            return b;
        case 60:
            Put(b, inputPairs, 4);
            Put(b, busPairs, 4);
            return b;
        case 61:
            // Sources 4, 9 and 20 with line-out on for the second, no tone and main meter 29 give
            // {4, 0, 9, 1, 20, 0, 0, 29}.
            for (std::size_t m = 0; m < 3; ++m)
                b.insert(b.end(), {monitorBus[m], static_cast<std::uint8_t>(monitorLineOut[m] ? 1 : 0)});
            b.insert(b.end(), {static_cast<std::uint8_t>(testTone ? 1 : 0), mainMeter});
            return b;
        case 110:
            return std::vector<std::uint8_t>(inputGains.begin(), inputGains.end());
        case 111:
            return std::vector<std::uint8_t>(outputGains.begin(), outputGains.end());
        case 112:
            Put(b, inputMutes, 8);
            Put(b, outputMutes, 8);
            return b;
        default:
            return std::nullopt;
        }
    }

private:
    // Appends the lowest bytes of v, lowest first. v is 64 bits wide so that the mute words can be
    // shifted by up to 56.
    static void Put(std::vector<std::uint8_t>& b, std::uint64_t v, int bytes)
    {
        for (int i = 0; i < bytes; ++i)
            b.push_back(static_cast<std::uint8_t>(v >> (8 * i)));
    }

    // A count and then the locations, two bytes each. One location, 2384, gives {1, 0, 0x50,
    // 0x09}, already a whole word; an even count, zero included, needs the padding.
    static std::vector<std::uint8_t> AssignmentReport(const std::vector<std::uint16_t>& list)
    {
        std::vector<std::uint8_t> b;
        Put(b, list.size(), 2);
        for (const std::uint16_t l : list)
            Put(b, l, 2);
        if (b.size() % 4 != 0) // padded to whole words
            b.insert(b.end(), {0, 0});
        return b;
    }

    // Stores the value by location and names the report that holds it: location 100 is in report
    // 62 + 100 / 96 = 63. From 2400 on nothing is stored or reported.
    void ApplyGain(std::size_t location, std::uint8_t value, std::vector<std::uint8_t>& changed)
    {
        if (location < 2304)
        {
            matrix[location] = value;
            changed.push_back(static_cast<std::uint8_t>(62 + location / 96));
        }
        else if (location < 2352)
        {
            inputGains[location - 2304] = value;
            changed.push_back(110);
        }
        else if (location < 2400)
        {
            outputGains[location - 2352] = value;
            changed.push_back(111);
        }
    }

    void ApplyMute(std::size_t location, bool muted, std::vector<std::uint8_t>& changed)
    {
        // The shifted 1 must be 64 bits wide, since bits go up to 47.
        const auto set = [muted](std::uint64_t& word, std::size_t bit)
        { word = muted ? word | (std::uint64_t{1} << bit) : word & ~(std::uint64_t{1} << bit); };
        if (location < 2304)
        {
            set(busMutes[location / 48], location % 48);
            // Divided by 96 because a report covers two buses, while the word is chosen by 48:
            // location 100 is bit 4 of bus 2, in report 87.
            changed.push_back(static_cast<std::uint8_t>(86 + location / 96));
        }
        else if (location < 2352)
        {
            set(inputMutes, location - 2304);
            changed.push_back(112);
        }
        else if (location < 2400)
        {
            set(outputMutes, location - 2352);
            changed.push_back(112);
        }
    }

    // {23 or 24, control or 255, u16 location}: the location leaves whoever held it and joins
    // the control, unless that one holds 32 already.
    static void ApplyAssignment(std::array<std::vector<std::uint16_t>, 24>& lists, std::uint8_t firstType,
                                std::uint8_t control, std::size_t location,
                                std::vector<std::uint8_t>& changed)
    {
        // 255 means no control: the location is only taken away. The check also keeps every stored
        // location within 16 bits.
        if (location >= 2400 || (control >= 24 && control != 255))
            return;
        // Removal comes first so that a location is never on two controls of a set. It also frees
        // a place when a full control is given a location it already holds, which then moves to
        // the end of the list. Moving 2384 from pot 9 to pot 2 returns types 15 and 8, as both
        // lists changed.
        for (std::size_t c = 0; c < 24; ++c)
        {
            auto& list = lists[c];
            const auto found = std::find(list.begin(), list.end(), location);
            if (found != list.end())
            {
                list.erase(found);
                changed.push_back(static_cast<std::uint8_t>(firstType + c));
            }
        }
        if (control != 255 && lists[control].size() < 32)
        {
            lists[control].push_back(static_cast<std::uint16_t>(location));
            changed.push_back(static_cast<std::uint8_t>(firstType + control));
        }
    }
};

} // namespace OrvikTests
