/*
 * Wires combo boxes and toggle buttons to view model properties through the bindings object they
 * are given. The callbacks are moved into the bindings while the controls are captured by
 * reference, so a control must live as long as its bindings can run.
 */
#include "vt/device/views/ListBindings.h"

#include "vt/device/views/ViewUtils.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QSignalBlocker>

namespace Vt::Device::Views
{

void ListBindings::Fill(QComboBox& list, Labels items)
{
    // Holds to the end of the function: Qt makes the first item added to an empty combo box
    // current, and neither that nor the reset to -1 may signal.
    const QSignalBlocker blocker(list);
    list.clear();
    for (const std::string_view item : items)
        list.addItem(ViewUtils::ToQString(item));
    list.setCurrentIndex(-1);
}

void ListBindings::Select(QComboBox& list, std::int32_t index)
{
    // With 4 items, 3 is selected, while 4 and -1 both clear the selection.
    list.setCurrentIndex(index >= 0 && index < list.count() ? index : -1);
}

void ListBindings::BindList(Vt::Controls::Bindings& bindings, QComboBox& list,
                            const Vt::Lib::INotifyPropertyChanged& source, std::string_view property,
                            std::function<Labels()> items, std::function<std::int32_t()> index,
                            std::function<void(std::int32_t)> setIndex)
{
    // Registered ahead of the index, because Select checks against list.count() and an empty list
    // would turn any index into -1.
    bindings.OneTime([&list, items = std::move(items)] { Fill(list, items()); });
    bindings.TwoWay(
        source, property, [&list, index = std::move(index)] { Select(list, index()); }, &list,
        &QComboBox::currentIndexChanged,
        [&list, setIndex = std::move(setIndex)]
        {
            if (list.currentIndex() >= 0)
                setIndex(list.currentIndex());
        });
}

void ListBindings::BindSwitch(Vt::Controls::Bindings& bindings, QAbstractButton& toggle,
                              const Vt::Lib::INotifyPropertyChanged& source, std::string_view property,
                              std::function<bool()> isOn, std::function<void(bool)> setOn)
{
    bindings.TwoWay(
        source, property, [&toggle, isOn = std::move(isOn)] { toggle.setChecked(isOn()); }, &toggle,
        &QAbstractButton::toggled, [&toggle, setOn = std::move(setOn)] { setOn(toggle.isChecked()); });
}

} // namespace Vt::Device::Views
