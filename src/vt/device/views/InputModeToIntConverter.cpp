/*
 * Converts by shifting one: mode numbers start one above the control's indices, and neither
 * direction checks the range.
 */
#include "vt/device/views/InputModeToIntConverter.h"

#include "vt/controls/Variants.h"
#include "vt/device/types/AnalogueInputMode.h"

namespace Vt::Device
{

QVariant InputModeToIntConverter::Convert(const QVariant& value, QMetaType, const QVariant&) const
{
    return Controls::Variants::ToInt32(value) - 1;
}

QVariant InputModeToIntConverter::ConvertBack(const QVariant& value, QMetaType, const QVariant&) const
{
    // Index 2 gives 3, Phantom; -1 gives 0, Reserved.
    return QVariant::fromValue(static_cast<Types::AnalogueInputMode>(Controls::Variants::ToInt32(value) + 1));
}

} // namespace Vt::Device
