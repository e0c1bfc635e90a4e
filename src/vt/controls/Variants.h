// Reading the values that bindings and selectors pass around as QVariant.
#pragma once

#include <QVariant>
#include <cstdint>

namespace Vt::Controls
{

class Variants
{
public:
    // The value as a 32-bit integer: integers, booleans and enumeration values (their
    // number). Throws std::invalid_argument for anything else (null included).
    static std::int32_t ToInt32(const QVariant& value);

    // Whether the value holds an enumeration.
    static bool IsEnum(const QVariant& value);
};

} // namespace Vt::Controls
