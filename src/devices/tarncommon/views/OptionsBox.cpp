/*
 * Turns a table of the display options into check boxes, one for each option offered. Changes
 * travel two ways: a one-way binding brings the view model's value to the box, and a click calls
 * the option's setter. OnClicked disables the box while the setter's task runs and enables it
 * again from the event loop once the task has succeeded.
 */
#include "devices/tarncommon/views/OptionsBox.h"

#include "vt/controls/Bindings.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QPointer>
#include <QVBoxLayout>

namespace Devices::TarnCommon::Views
{

using ViewModels::DisplayOptions;
using ViewModels::IDisplayOptionsVm;

OptionsBox::OptionsBox(IDisplayOptionsVm& viewModel, DisplayOptions offered, QWidget* parent)
    : QWidget(parent), m_viewModel(viewModel)
{
    setObjectName(QStringLiteral("optionsBox"));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(4, 8, 4, 4);
    layout->setSpacing(10);
    // Needed before the loop below, as AddOption registers each box with it.
    m_bindings = std::make_unique<Vt::Controls::Bindings>(*this);

    struct Row
    {
        DisplayOptions flag;
        const char* text;
        const char* name;
        const char* property;
        Getter get;
        Setter set;
    };
    // The table order is the order on the pane, whatever the offered flags are: Controls | Narrow
    // gives the narrow box first, then controls.
    const Row rows[] = {
        {DisplayOptions::ChannelNames, "Channel names", "names",
         IDisplayOptionsVm::cDisplayChannelNamesProperty, &IDisplayOptionsVm::DisplayChannelNames,
         &IDisplayOptionsVm::SetDisplayChannelNames},
        {DisplayOptions::Narrow, "Narrow channels", "narrow",
         IDisplayOptionsVm::cDisplayNarrowChannelsProperty, &IDisplayOptionsVm::DisplayNarrowChannels,
         &IDisplayOptionsVm::SetDisplayNarrowChannels},
        {DisplayOptions::Controls, "Controls", "controls", IDisplayOptionsVm::cDisplayControlsProperty,
         &IDisplayOptionsVm::DisplayControls, &IDisplayOptionsVm::SetDisplayControls},
        {DisplayOptions::InputMeters, "Input meters", "input", IDisplayOptionsVm::cDisplayInputMetersProperty,
         &IDisplayOptionsVm::DisplayInputMeters, &IDisplayOptionsVm::SetDisplayInputMeters},
        {DisplayOptions::OutputMeters, "Output meters", "output",
         IDisplayOptionsVm::cDisplayOutputMetersProperty, &IDisplayOptionsVm::DisplayOutputMeters,
         &IDisplayOptionsVm::SetDisplayOutputMeters},
    };
    for (const Row& row : rows)
    {
        if (HasAll(offered, row.flag))
            AddOption(row.flag, QString::fromLatin1(row.text), row.name, row.property, row.get, row.set);
    }
    layout->addStretch(1);
}

OptionsBox::~OptionsBox() = default;

// Compares whole values, so ask for one option at a time; a combination of flags matches no box
// and gives null.
QCheckBox* OptionsBox::CheckBox(DisplayOptions option) const
{
    for (const Option& o : m_options)
    {
        if (o.flag == option)
            return o.box;
    }
    return nullptr;
}

void OptionsBox::AddOption(DisplayOptions flag, const QString& text, const char* name, const char* property,
                           Getter get, Setter set)
{
    auto* box = new QCheckBox(text, this);
    box->setObjectName(QString::fromLatin1(name));
    layout()->addWidget(box);
    m_options.push_back({flag, box});
    // Set by the binding when the box is shown; only the user's clicks store an option.
    m_bindings->OneWay(m_viewModel, property, [this, box, get] { box->setChecked((m_viewModel.*get)()); });
    // Qt does not emit clicked for setChecked, so an update from the binding cannot start another
    // save.
    connect(box, &QCheckBox::clicked, this, [this, box, set] { OnClicked(*box, set); });
}

void OptionsBox::OnClicked(QCheckBox& box, Setter set)
{
    // Disabled before the setter runs, so a second click cannot start an overlapping save of this
    // option.
    box.setEnabled(false);
    // Qt has already switched the box when clicked arrives, so its state is the new value to
    // store.
    const Vt::Lib::Task<> task = (m_viewModel.*set)(box.checkState() != Qt::Unchecked);
    // The pane may be destroyed while the save is running; the guard then turns null instead of
    // dangling.
    QPointer<QCheckBox> guard(&box);
    // Resumed through the event loop, so a failure is raised there as the application's
    // unhandled failure, not inside whatever completed the save; the box then stays disabled.
    task.OnCompleted(
        [guard, task]
        {
            // If the box is already gone, the application object receives the call, so that a
            // failed save is still reported. The lambda checks the guard again for that case.
            QMetaObject::invokeMethod(
                guard ? static_cast<QObject*>(guard.data()) : QCoreApplication::instance(),
                [guard, task]
                {
                    task.Result();
                    if (guard)
                        guard->setEnabled(true);
                },
                Qt::QueuedConnection);
        });
}

} // namespace Devices::TarnCommon::Views
