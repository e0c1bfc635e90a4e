// Between an analogue input mode and the mode index of an input control, which counts its
// modes from 0: Line, Mic and Phantom are 0, 1 and 2; Reserved is -1, no selection.
#pragma once

#include "vt/controls/IValueConverter.h"

namespace Vt::Device
{

class InputModeToIntConverter : public Controls::IValueConverter
{
public:
    static constexpr const char* cKey = "inputModeToInt";

    // The value as an AnalogueInputMode or its number; the result is an int.
    QVariant Convert(const QVariant& value, QMetaType targetType, const QVariant& parameter) const override;
    // The index as an int; the result is an AnalogueInputMode.
    QVariant ConvertBack(const QVariant& value, QMetaType targetType,
                         const QVariant& parameter) const override;
};

} // namespace Vt::Device
