#pragma once
// The firmware of a Corla and of a CorlaB as the loopback tests run it inside the simulated
// device: the speaker's 36-byte report image, its 12-byte status (meters, knob, volume,
// temperature) and the speaker's own commands applied to them, each change of the image bumping
// the report's generation. Written from the byte layouts; it shares no code with the module.
#include "support/SimulatedDevice.h"

#include <array>
#include <cstdint>
#include <optional>
#include <vector>

namespace CorlaTests
{

class CorlaFirmware : public TestSupport::IFirmwareModel
{
public:
    static constexpr std::uint8_t cReportType = 4;

    std::array<std::uint8_t, 36> image{};
    std::array<std::uint8_t, 8> meters{255, 255, 255, 255, 255, 255, 255, 255}; // silence
    std::uint8_t knob = 0;
    std::uint8_t volume = 0;
    std::uint8_t temperature = 0;

    // {command, byte 1, byte 2, byte 3}.
    std::vector<std::uint8_t> ApplySetControl(const TestSupport::ByteVector& p) override
    {
        if (p.size() < 4)
            return {};
        const auto before = image;
        Apply(p[0], p[1], p[2]);
        return image == before ? std::vector<std::uint8_t>{} : std::vector<std::uint8_t>{cReportType};
    }

    TestSupport::ByteVector StatusBlock() const override
    {
        TestSupport::ByteVector b(meters.begin(), meters.end());
        b.insert(b.end(), {knob, volume, temperature, 0});
        return b;
    }

    std::optional<TestSupport::ByteVector> Report(std::uint8_t type) const override
    {
        if (type != cReportType)
            return std::nullopt;
        return TestSupport::ByteVector(image.begin(), image.end());
    }

    std::uint32_t Flags() const { return Get32(0); }
    bool Flag(unsigned bit) const { return ((Flags() >> bit) & 1u) != 0; }

protected:
    virtual void Apply(std::uint8_t id, std::uint8_t b1, std::uint8_t b2)
    {
        switch (id)
        {
        case 5:
            image[27] = b1;
            break; // mix selection
        case 6:
            SetBit(28, b1, b2 != 0);
            break; // mix enable
        case 7:
            if (b1 < 4)
                image[16 + b1] = b2;
            break; // delay
        case 8:
            if (b1 < 4)
                image[12 + b1] = b2;
            break; // trim, signed
        case 9:
            SetBit(29, b1, b2 != 0);
            break; // speech filter
        case 10:
            SetPriority(b1, b2);
            break;
        case 11:
            image[10] = b1;
            break; // solo dim
        case 12:
            image[11] = b1;
            break; // minimum solo
        case 13:
            image[25] = b1;
            break; // line-up
        case 14:
            volume = b1;
            break; // the volume lives in the status
        case 15:
            image[24] = b1;
            break; // minimum volume
        case 16:
            image[23] = b1;
            break; // volume limit
        case 17:
            image[22] = b1;
            break; // volume boost
        case 18:
            SetNibble(b1, b2);
            break; // EQ type of slot b1
        case 19:
            SetFlag(0, b1 != 0);
            break; // LF cut
        case 20:
            SetFlag(1, b1 != 0);
            break; // front knob
        case 21:
            SetFlag(2, b1 != 0);
            break; // front mix buttons
        case 22:
            SetFlag(4, b1 != 0);
            break; // rear buttons
        case 23:
            SetFlag(5, b1 != 0);
            break; // rear password
        case 24:
            image[20] = b1;
            break; // password byte
        case 25:
            SetFlag(3, b1 != 0);
            break; // dark mode
        case 26:
            image[26] = b1;
            break; // power save
        case 27:
            image[21] = b1;
            break; // meter mode
        case 28:
            image[30] = b1;
            break; // brightness
        case 29:
            image[31] = b1;
            break; // speaker group
        case 32:
            SetFlag(6, b1 != 0);
            break; // phase invert
        default:
            break;
        }
    }

    std::uint32_t Get32(std::size_t at) const
    {
        return image[at] | (image[at + 1] << 8) | (image[at + 2] << 16) |
               (static_cast<std::uint32_t>(image[at + 3]) << 24);
    }
    void Put32(std::size_t at, std::uint32_t v)
    {
        for (std::size_t i = 0; i < 4; ++i)
            image[at + i] = static_cast<std::uint8_t>(v >> (8 * i));
    }
    void SetFlag(unsigned bit, bool on) { Put32(0, on ? (Flags() | (1u << bit)) : (Flags() & ~(1u << bit))); }

private:
    void SetBit(std::size_t at, std::uint8_t bit, bool on)
    {
        if (bit < 8)
            image[at] =
                static_cast<std::uint8_t>(on ? (image[at] | (1u << bit)) : (image[at] & ~(1u << bit)));
    }
    void SetPriority(std::uint8_t p, std::uint8_t channel)
    {
        if (p > 2)
            return;
        std::uint32_t word = image[8] | (image[9] << 8);
        word = (word & ~(7u << (3 * p))) | ((channel & 7u) << (3 * p));
        image[8] = static_cast<std::uint8_t>(word);
        image[9] = static_cast<std::uint8_t>(word >> 8);
    }
    void SetNibble(std::uint8_t slot, std::uint8_t type)
    {
        if (slot > 7)
            return;
        Put32(4, (Get32(4) & ~(0xFu << (4 * slot))) | ((type & 0xFu) << (4 * slot)));
    }
};

// CorlaB's firmware adds solo-muteable (33, bit 7) and solo-muted (34, bit 8); switching
// solo-muteable clears solo-muted.
class CorlaBFirmware final : public CorlaFirmware
{
protected:
    void Apply(std::uint8_t id, std::uint8_t b1, std::uint8_t b2) override
    {
        if (id == 33)
        {
            SetFlag(7, b1 != 0);
            SetFlag(8, false);
        }
        else if (id == 34)
            SetFlag(8, b1 != 0);
        else
            CorlaFirmware::Apply(id, b1, b2);
    }
};

} // namespace CorlaTests
