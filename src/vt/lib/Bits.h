#pragma once
// Masks, single bits, bit ranges and packed fields of equal width in 8-, 16-, 32- and 64-bit
// words. Words of up to 32 bits are computed in 32 bits (then truncated) with shift counts taken
// modulo 32; 64-bit words modulo 64. Field masks (Mask, MaskL, the width of a packed field) are the
// exact 2^width - 1, so a width of 32 gives all 32 bits. No shift is ever undefined.
//
// Forms that return the new word end in "Into"; forms that store into `data` and report whether
// it changed take `data` last.
#include <concepts>
#include <cstdint>
#include <type_traits>

namespace Vt::Lib
{

template <class W>
concept BitWord = std::same_as<W, std::uint8_t> || std::same_as<W, std::uint16_t> ||
    std::same_as<W, std::uint32_t> || std::same_as<W, std::uint64_t>;

struct Bits final
{
    Bits() = delete;

    template <class E>
    requires std::is_enum_v<E> || std::is_integral_v<E>
    static constexpr bool HasAnyFlags(E val, E flags) { return (Low32(val) & Low32(flags)) != 0; }

    static constexpr std::uint32_t Mask(std::uint32_t width)
    {
        return width >= 32 ? ~0u : (1u << width) - 1u;
    }
    static constexpr std::uint64_t MaskL(std::uint32_t width)
    {
        return width >= 64 ? ~std::uint64_t{0} : (std::uint64_t{1} << width) - 1u;
    }
    static constexpr std::uint32_t OneAt(std::uint32_t pos) { return 1u << (pos & 31u); }
    static constexpr std::uint64_t OneAtL(std::uint32_t pos) { return std::uint64_t{1} << (pos & 63u); }
    static constexpr std::uint32_t ZeroAt(std::uint32_t pos) { return ~OneAt(pos); }
    static constexpr std::uint64_t ZeroAtL(std::uint32_t pos) { return ~OneAtL(pos); }

    template <BitWord W> static constexpr W SetOrClearMaskIn(bool value, std::type_identity_t<W> mask, W data)
    {
        return value ? static_cast<W>(data | mask) : static_cast<W>(data & ~Calc<W>(mask));
    }

    template <BitWord W>
    static constexpr void SetOrClearMask(W& data, bool value, std::type_identity_t<W> mask)
    {
        data = SetOrClearMaskIn<W>(value, mask, data);
    }

    template <BitWord W>
    static constexpr bool SetOrClearMask(bool value, std::type_identity_t<W> mask, W& data)
    {
        return Store(data, SetOrClearMaskIn<W>(value, mask, data));
    }

    template <BitWord W> static constexpr void SetOrClearBit(W& data, std::uint32_t pos, bool value)
    {
        data = static_cast<W>(value ? data | Bit<W>(pos) : data & ~Bit<W>(pos));
    }

    template <BitWord W> static constexpr bool IsBitMaskSet(W data, std::type_identity_t<W> mask)
    {
        return (data & mask) != 0;
    }

    template <BitWord W> static constexpr bool IsBitMaskEqual(W data, std::type_identity_t<W> mask)
    {
        return (data & mask) == mask;
    }

    template <BitWord W> static constexpr bool IsBitSet(W data, std::uint32_t pos)
    {
        return (Calc<W>(data) & Bit<W>(pos)) != 0;
    }

    // `data` with bit pos replaced by the lowest bit of value.
    template <BitWord W>
    static constexpr W InsertBitInto(std::type_identity_t<W> value, std::uint32_t pos, W data)
    {
        return static_cast<W>((data & ~Bit<W>(pos)) | ((Calc<W>(value) & 1u) << Shift<W>(pos)));
    }

    template <BitWord W>
    static constexpr bool InsertBit(std::type_identity_t<W> value, std::uint32_t pos, W& data)
    {
        return Store(data, InsertBitInto<W>(value, pos, data));
    }

    template <BitWord W> static constexpr W ExtractBit(W data, std::uint32_t pos)
    {
        return static_cast<W>((Calc<W>(data) >> Shift<W>(pos)) & 1u);
    }

    // (data without the bits of mask << pos) | ((value & mask) << pos).
    template <BitWord W>
    static constexpr W InsertBitsInto(std::type_identity_t<W> value, std::type_identity_t<W> mask,
                                      std::uint32_t pos, W data)
    {
        const Calc<W> shifted = Calc<W>(mask) << Shift<W>(pos);
        return static_cast<W>((data & ~shifted) | ((Calc<W>(value) & mask) << Shift<W>(pos)));
    }

    // (data & ~mask) | (value & mask).
    template <BitWord W>
    static constexpr W InsertBitsInto(std::type_identity_t<W> value, std::type_identity_t<W> mask, W data)
    {
        return static_cast<W>((data & ~Calc<W>(mask)) | (value & mask));
    }

    template <BitWord W>
    static constexpr bool InsertBits(std::type_identity_t<W> value, std::type_identity_t<W> mask, W& data)
    {
        return Store(data, InsertBitsInto<W>(value, mask, data));
    }

    template <BitWord W>
    static constexpr bool InsertBits(std::type_identity_t<W> value, std::type_identity_t<W> mask,
                                     std::uint32_t pos, W& data)
    {
        return Store(data, InsertBitsInto<W>(value, mask, pos, data));
    }

    // (data >> pos) & mask.
    template <BitWord W>
    static constexpr W ExtractBits(W data, std::type_identity_t<W> mask, std::uint32_t pos)
    {
        return static_cast<W>((Calc<W>(data) >> Shift<W>(pos)) & mask);
    }

    // Packed fields of equal width: field pos occupies bits pos * width up to pos * width + width - 1.
    template <BitWord W>
    static constexpr bool InsertBitField(std::type_identity_t<W> value, std::uint32_t width,
                                         std::uint32_t pos, W& data)
    {
        const Calc<W> mask = FieldMask<W>(width);
        const std::uint32_t shift = Shift<W>(pos * width);
        const auto next = static_cast<W>((data & ~(mask << shift)) | ((Calc<W>(value) & mask) << shift));
        return Store(data, next);
    }

    template <BitWord W> static constexpr W ExtractBitField(W data, std::uint32_t width, std::uint32_t pos)
    {
        return static_cast<W>((Calc<W>(data) >> Shift<W>(pos * width)) & FieldMask<W>(width));
    }

    // Stores value in data and returns the bits that changed.
    template <BitWord W> static constexpr W AssignBits(std::type_identity_t<W> value, W& data)
    {
        const auto changed = static_cast<W>(data ^ value);
        data = value;
        return changed;
    }

private:
    template <BitWord W> using Calc = std::conditional_t<(sizeof(W) <= 4), std::uint32_t, std::uint64_t>;

    template <BitWord W> static constexpr std::uint32_t Shift(std::uint32_t count)
    {
        return count & (sizeof(Calc<W>) * 8 - 1);
    }

    template <BitWord W> static constexpr Calc<W> Bit(std::uint32_t pos)
    {
        return Calc<W>(1) << Shift<W>(pos);
    }

    template <BitWord W> static constexpr Calc<W> FieldMask(std::uint32_t width)
    {
        if constexpr (sizeof(W) <= 4)
        {
            return Mask(width);
        }
        else
        {
            return MaskL(width);
        }
    }

    template <BitWord W> static constexpr bool Store(W& data, W next)
    {
        const bool changed = data != next;
        data = next;
        return changed;
    }

    template <class E> static constexpr std::uint32_t Low32(E value)
    {
        if constexpr (std::is_enum_v<E>)
        {
            return static_cast<std::uint32_t>(static_cast<std::underlying_type_t<E>>(value));
        }
        else
        {
            return static_cast<std::uint32_t>(value);
        }
    }
};

} // namespace Vt::Lib
