#pragma once
// The product ids the devices report; the id selects the model module.
#include <cstdint>

namespace Vt::Products
{

struct ProductIds
{
    ProductIds() = delete;

    static constexpr std::uint32_t Solvane = 3;
    static constexpr std::uint32_t TarnD = 6;
    static constexpr std::uint32_t TarnE = 9;
    static constexpr std::uint32_t TarnC = 28;
    static constexpr std::uint32_t TarnB = 177;
    static constexpr std::uint32_t TarnA = 174;
    static constexpr std::uint32_t Ostrel = 29;
    static constexpr std::uint32_t Vennic = 30;
    static constexpr std::uint32_t Brennic = 31;
    static constexpr std::uint32_t Orvik = 45;
    static constexpr std::uint32_t Corla = 49;
    static constexpr std::uint32_t CorlaB = 175;
    static constexpr std::uint32_t Fennow = 92;
    static constexpr std::uint32_t Halvek16 = 111;
    static constexpr std::uint32_t Halvek8 = 122; // no row in the product table
    static constexpr std::uint32_t HalvekMx = 162;
};

} // namespace Vt::Products
