#pragma once
// The options pane of a Tarn device's panel: one check box per display option the model
// offers (channel names, narrow channels, controls, input meters, output meters, in this
// order). A click stores the option at once; its box stays disabled until the option is saved.
#include "devices/tarncommon/viewmodels/DisplayOptions.h"
#include "devices/tarncommon/viewmodels/IDisplayOptionsVm.h"

#include <QWidget>

#include <memory>
#include <vector>

class QCheckBox;

namespace Vt::Controls
{
class Bindings;
}

namespace Devices::TarnCommon::Views
{

class OptionsBox : public QWidget
{
    Q_OBJECT

public:
    // offered: the options of the model; the view model outlives the box.
    OptionsBox(ViewModels::IDisplayOptionsVm& viewModel, ViewModels::DisplayOptions offered,
               QWidget* parent = nullptr);
    ~OptionsBox() override;

    // The box of an option, or null when the model does not offer it.
    QCheckBox* CheckBox(ViewModels::DisplayOptions option) const;

private:
    using Getter = bool (ViewModels::IDisplayOptionsVm::*)() const;
    using Setter = Vt::Lib::Task<> (ViewModels::IDisplayOptionsVm::*)(bool);

    struct Option
    {
        ViewModels::DisplayOptions flag;
        QCheckBox* box;
    };

    void AddOption(ViewModels::DisplayOptions flag, const QString& text, const char* name,
                   const char* property, Getter get, Setter set);
    void OnClicked(QCheckBox& box, Setter set);

    ViewModels::IDisplayOptionsVm& m_viewModel;
    std::vector<Option> m_options;
    std::unique_ptr<Vt::Controls::Bindings> m_bindings;
};

} // namespace Devices::TarnCommon::Views
