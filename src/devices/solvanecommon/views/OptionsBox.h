#pragma once
// The options box of a mixer's panel: a check box for each display option of the mixer strips.
// A click stores the new choice with the device's settings; the clicked box is disabled until
// the store has ended, well or not (a failure is logged, the choice kept in memory), so a
// second click meanwhile does nothing.
#include "vt/lib/INotifyPropertyChanged.h"
#include "vt/lib/Task.h"

#include <QString>
#include <QWidget>

#include <functional>
#include <memory>
#include <vector>

class QCheckBox;

namespace Vt::Controls
{
class Bindings;
}

namespace Devices::SolvaneCommon::Views
{

class OptionsBox : public QWidget
{
    Q_OBJECT

public:
    // One option: its check box's text and object name, the view-model property it follows,
    // and how it is read and stored (the task ends once the choice is stored).
    struct Option
    {
        QString text;
        QString objectName;
        const char* property;
        std::function<bool()> get;
        std::function<Vt::Lib::Task<>(bool)> set;
    };

    // The view model (the options' source) outlives the box.
    OptionsBox(Vt::Lib::INotifyPropertyChanged& viewModel, std::vector<Option> options,
               QWidget* parent = nullptr);
    ~OptionsBox() override;

    // The check box of the option at that place in the list.
    QCheckBox& Box(std::size_t index) const { return *m_boxes.at(index); }

private:
    std::vector<Option> m_options;
    std::vector<QCheckBox*> m_boxes;
    std::unique_ptr<Vt::Controls::Bindings> m_bindings;
};

} // namespace Devices::SolvaneCommon::Views
