#pragma once
// The bindings device views make the same way: a list whose items are read once per load and
// whose index goes both ways, and a switch both ways. A value a refresh puts into a control is
// never written back; an index outside the items shows no selection and writes nothing.
#include "vt/controls/Bindings.h"

#include <cstdint>
#include <functional>
#include <span>
#include <string_view>

class QAbstractButton;
class QComboBox;

namespace Vt::Device::Views
{

class ListBindings
{
public:
    ListBindings() = delete;

    // A list's item texts, by position.
    using Labels = std::span<const std::string_view>;

    // The combo box's items, filled without raising its change signals.
    static void Fill(QComboBox& list, Labels items);
    // The items (once per load) and the index (both ways) of one list.
    static void BindList(Vt::Controls::Bindings& bindings, QComboBox& list,
                         const Vt::Lib::INotifyPropertyChanged& source, std::string_view property,
                         std::function<Labels()> items, std::function<std::int32_t()> index,
                         std::function<void(std::int32_t)> setIndex);
    static void BindSwitch(Vt::Controls::Bindings& bindings, QAbstractButton& toggle,
                           const Vt::Lib::INotifyPropertyChanged& source, std::string_view property,
                           std::function<bool()> isOn, std::function<void(bool)> setOn);
    // Selects index, or nothing when it lies outside the items.
    static void Select(QComboBox& list, std::int32_t index);
};

} // namespace Vt::Device::Views
