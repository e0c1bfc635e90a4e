/*
 * Keeps a station's state as the raw bytes and bit fields that its reports carry. A command edits
 * those fields and returns the types of the reports it changed; the status block and the reports
 * are then built from the same fields on request. An empty answer means that the packet was
 * ignored or that the change shows only in the status block. The shape given at construction sets
 * the array sizes and the limits for buses and inputs, while the role in the logic flags picks the
 * matrix that mixer commands and bus-mix reports use.
 */
#pragma once
// The firmware of a Halvek station as the end-to-end tests simulate it, written from the
// protocol's layouts and sharing no code with the module: the status section, the System (4),
// HpOutput (5), Logic (6) and Mixer (7) reports and the bus-mix reports (8 + bus) from its
// images, and the commands applied to them with the generations of the reports they change
// raised. The mixer commands change the bus mix of the role the unit has.
#include "support/SimulatedDevice.h"

#include <array>
#include <cstdint>
#include <optional>
#include <vector>

namespace HalvekTests
{

// What sets the two models apart on the wire.
struct FirmwareShape
{
    // One byte per meter, at the start of the status block.
    std::uint32_t meters;
    std::uint32_t inputs;
    std::uint32_t buses;
    std::uint32_t busMixBytes; // the VolPan entries and any padding
    std::uint32_t mixerTail;   // bytes behind the three matrices of the Mixer report
    bool soloFlags;
};

// Each input takes a volume and a pan byte: 22 inputs fill exactly 44.
inline constexpr FirmwareShape cHalvekShape{56, 22, 8, 44, 8, true};
// 29 inputs need 58 bytes, padded to 60.
inline constexpr FirmwareShape cHalvekMxShape{84, 29, 15, 60, 4, false};

class HalvekFirmware final : public TestSupport::IFirmwareModel
{
public:
    // One matrix for each of three roles: 3 * 8 * 44 = 1056 bytes on the Halvek, 3 * 15 * 60 =
    // 2700 on the HalvekMx.
    explicit HalvekFirmware(const FirmwareShape& shape)
        : shape(shape), meters(shape.meters, 0xFF), matrices(3 * shape.buses * shape.busMixBytes, 0),
          mixerTail(shape.mixerTail, 0)
    {
    }

    // Byte 0 selects the command and the next three are its arguments. A packet shorter than four
    // bytes changes nothing.
    std::vector<std::uint8_t> ApplySetControl(const std::vector<std::uint8_t>& p) override
    {
        if (p.size() < 4)
            return {};
        const std::uint8_t a = p[1];
        const std::uint8_t b = p[2];
        const std::uint8_t c = p[3];
        const auto setBit = [](std::uint8_t& byte, std::uint8_t bit, bool on)
        { byte = static_cast<std::uint8_t>(on ? (byte | bit) : (byte & ~bit)); };
        const auto setFlag = [&](std::uint16_t bit, bool on)
        { systemFlags = static_cast<std::uint16_t>(on ? (systemFlags | bit) : (systemFlags & ~bit)); };
        switch (p[0])
        {
        case 5:
            // The gain goes to the selected microphone, which is bit 2 of the system flags as set
            // by command 10: after 10, 1 a gain command changes the second entry.
            gains[(systemFlags >> 2) & 1] = a;
            return {4};
        case 7:
            setFlag(a == 1 ? 0x02 : 0x01, b != 0);
            return {4};
        case 8:
            // The mode sits in bits 6 and 7: mode 2 gives 0x80. The mask keeps the other flags.
            systemFlags = static_cast<std::uint16_t>((systemFlags & ~0xC0) | ((a & 3) << 6));
            return {4};
        case 9:
            systemFlags = static_cast<std::uint16_t>((systemFlags & ~0x38) | ((a & 7) << 3));
            return {4};
        case 10:
            setFlag(0x04, a == 1);
            return {4};
        case 11:
            // Two three-bit fields in one byte: for 11, 1, 3 the upper one becomes 3 << 3 = 0x18
            // and the lower one stays.
            hpFlags = a == 0 ? static_cast<std::uint8_t>((hpFlags & ~0x07) | (b & 7))
                             : static_cast<std::uint8_t>((hpFlags & ~0x38) | ((b & 7) << 3));
            return {5};
        case 12:
            (a == 0 ? hpVolume : hsVolume) = b;
            return {5};
        case 13:
            // Encoder values travel in the status block, so no report changes.
            encoders.at(a)[0] = b;
            return {};
        case 14:
            encoders.at(a)[1] = b;
            return {};
        case 15:
        case 16:
            // Checking the input also keeps the padding at the end of a bus mix untouched.
            if (a >= shape.buses || b >= shape.inputs)
                return {};
            // Volume comes first, pan one byte after it. On the Halvek in role 0, the packet 15,
            // 1, 11, 60 writes to 44 + 22 = 66.
            matrices[BusMixAt(role(), a) + 2u * b + (p[0] == 16 ? 1u : 0u)] = c;
            // The same bytes appear in the Mixer report and in that bus's own report, so both are
            // named.
            return {7, static_cast<std::uint8_t>(8 + a)};
        case 18:
            setBit(leds, static_cast<std::uint8_t>(1u << (a & 1)), b != 0);
            return {};
        case 19:
            // One nibble per button: 19, 0, 3 turns 0x11 into 0x13.
            buttonModes = a == 0 ? static_cast<std::uint8_t>((buttonModes & 0xF0) | (b & 0x0F))
                                 : static_cast<std::uint8_t>((buttonModes & 0x0F) | ((b & 0x0F) << 4));
            // Only the Halvek's shape has these flags: bit 2 for button 0 and bit 3 for button 1,
            // above the role in the same byte.
            if (shape.soloFlags)
                setBit(logicFlags, static_cast<std::uint8_t>(1u << (2 + (a & 1))), c != 0);
            return {6};
        case 20:
            logicFlags = static_cast<std::uint8_t>((logicFlags & ~3) | (a & 3));
            return {6};
        case 21:
            // Player in the low nibble, team in the high one: player 6 turns 0x21 into 0x26.
            ids = static_cast<std::uint8_t>((ids & 0xF0) | (a & 0x0F));
            return {6};
        case 22:
            ids = static_cast<std::uint8_t>((ids & 0x0F) | (a << 4));
            return {6};
        case 23:
            logicLocks = a;
            return {6};
        case 24:
            systemLocks = a;
            return {4};
        case 25:
            noiseReduction = a;
            return {4};
        case 26:
            setFlag(0x100, b != 0);
            return {4};
        case 27:
            setBit(hpFlags, 0x40, b != 0);
            return {5};
        case 28:
            // Stored inverted: the flag is set when the function is switched off.
            setFlag(0x200, b == 0);
            return {4};
        default:
            return {};
        }
    }

    std::vector<std::uint8_t> StatusBlock() const override
    {
        // Meters, temperature, LEDs and three volume and pan pairs: 56 + 1 + 1 + 6 = 64 bytes on
        // the Halvek and 92 on the HalvekMx.
        std::vector<std::uint8_t> block = meters;
        block.push_back(static_cast<std::uint8_t>(temperature));
        block.push_back(leds);
        for (const auto& e : encoders)
            block.insert(block.end(), e.begin(), e.end());
        return block;
    }

    std::optional<std::vector<std::uint8_t>> Report(std::uint8_t type) const override
    {
        switch (type)
        {
        case 4:
            // The 16-bit flags go out low byte first.
            return std::vector<std::uint8_t>{static_cast<std::uint8_t>(systemFlags),
                                             static_cast<std::uint8_t>(systemFlags >> 8),
                                             systemLocks,
                                             noiseReduction,
                                             gains[0],
                                             gains[1],
                                             nominalGains[0],
                                             nominalGains[1]};
        case 5:
            return std::vector<std::uint8_t>{hpVolume, hsVolume, hpFlags, 0};
        case 6:
            return std::vector<std::uint8_t>{logicFlags, ids, buttonModes, logicLocks};
        case 7:
        {
            // Works on a copy, so the tail is not added to the stored matrices.
            auto report = matrices;
            report.insert(report.end(), mixerTail.begin(), mixerTail.end());
            return report;
        }
        default:
            // Bus reports run from 8 to 15 on the Halvek and from 8 to 22 on the HalvekMx; other
            // types have no image.
            if (type < 8 || type >= 8 + shape.buses)
                return std::nullopt;
            const auto bus = static_cast<std::uint8_t>(type - 8);
            // A four-byte head, then the bus mix of the current role: 48 bytes in all on the
            // Halvek.
            std::vector<std::uint8_t> report{role(), bus, 0, 0};
            const auto at = matrices.begin() + static_cast<std::ptrdiff_t>(BusMixAt(role(), bus));
            report.insert(report.end(), at, at + shape.busMixBytes);
            return report;
        }
    }

    std::uint8_t role() const { return logicFlags & 3; }
    std::size_t BusMixAt(std::uint32_t r, std::uint32_t bus) const
    {
        // Ordered by role, then bus: role 1, bus 2 on the Halvek starts at (8 + 2) * 44 = 440.
        return (r * shape.buses + bus) * shape.busMixBytes;
    }
    // Gives a reference, so a test can read or set a volume in any role's matrix without a
    // command.
    std::uint8_t& Volume(std::uint32_t r, std::uint32_t bus, std::uint32_t input)
    {
        return matrices.at(BusMixAt(r, bus) + 2 * input);
    }

    FirmwareShape shape;
    std::vector<std::uint8_t> meters;
    std::int8_t temperature = 0;
    std::uint8_t leds = 0;
    // For each encoder, the volume and then the pan.
    std::array<std::array<std::uint8_t, 2>, 3> encoders{};
    std::uint16_t systemFlags = 0x01; // XLR selected, phantom on
    std::uint8_t systemLocks = 0;
    std::uint8_t noiseReduction = 0; // off
    std::array<std::uint8_t, 2> gains{20, 30};
    std::array<std::uint8_t, 2> nominalGains{20, 30};
    std::uint8_t hpVolume = 60;
    std::uint8_t hsVolume = 40;
    std::uint8_t hpFlags = 0;
    std::uint8_t logicFlags = 0;
    std::uint8_t ids = 0x21; // team 2, player 1
    std::uint8_t buttonModes = 0x11;
    std::uint8_t logicLocks = 0;
    std::vector<std::uint8_t> matrices;
    std::vector<std::uint8_t> mixerTail;
};

} // namespace HalvekTests
