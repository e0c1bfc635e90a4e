/*
 * Builds and binds the parts that mixer pages have in common. The Make functions return widgets or
 * a layout for the page to place, and BindPage then ties the selectors and the two toggles to the
 * page's view model. Nothing is kept here between calls: the state lies in the widgets, the view
 * model and the bindings handed in.
 */
#include "devices/solvanecommon/views/mixer/PageParts.h"

#include "devices/solvanecommon/viewmodels/mixer/IFunctionVm.h"
#include "devices/solvanecommon/views/mixer/BusSelector.h"
#include "devices/solvanecommon/views/mixer/InputSelector.h"
#include "vt/controls/Bindings.h"
#include "vt/device/views/ListBindings.h"

#include <QLabel>
#include <QScrollArea>
#include <QToolButton>

namespace Devices::SolvaneCommon::Views::Mixer
{

QToolButton* PageParts::MakeToggle(QWidget* parent, const char* name, const QString& text,
                                   const QString& toolTip)
{
    auto* button = new QToolButton(parent);
    button->setObjectName(QString::fromLatin1(name));
    button->setText(text);
    button->setToolTip(toolTip);
    button->setCheckable(true);
    // Without focus, a click on the toggle leaves the keyboard focus where it was.
    button->setFocusPolicy(Qt::NoFocus);
    return button;
}

QScrollArea* PageParts::MakeStripScroll(const char* name, QWidget* strips)
{
    auto* scroll = new QScrollArea;
    scroll->setObjectName(QString::fromLatin1(name));
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    // The scroll area takes ownership of the strips. It has no parent itself, so the caller must
    // place it or delete it.
    scroll->setWidget(strips);
    return scroll;
}

// The returned layout has no parent yet; the selectors and the captions get theirs once it is set
// into a widget's layout.
QVBoxLayout* PageParts::MakeSelectors(BusSelector& buses, InputSelector& inputs)
{
    auto* selectors = new QVBoxLayout;
    selectors->setSpacing(4);
    buses.setFixedWidth(130);
    inputs.setFixedWidth(130);
    selectors->addWidget(new QLabel(QStringLiteral("Bus")));
    selectors->addWidget(&buses, 1);
    selectors->addWidget(new QLabel(QStringLiteral("Inputs")));
    // The stretch factors 1 and 2 share out the free height, so the inputs get about twice as much
    // of it as the buses.
    selectors->addWidget(&inputs, 2);
    return selectors;
}

void PageParts::BindPage(Vt::Controls::Bindings& bindings, ViewModels::Mixer::IFunctionVm& viewModel,
                         BusSelector& buses, InputSelector& inputs, QToolButton& names, QToolButton& filter)
{
    using Vt::Device::Views::ListBindings;
    auto& vm = viewModel;
    // The bindings hold references to the view model, the selectors and the toggles, so all of
    // these must be alive whenever a binding runs.
    bindings.OneTime(
        [&vm, &buses, &inputs]
        {
            buses.SetViewModel(&vm.BusSelectorVm());
            inputs.SetViewModel(&vm.InputSelectorVm());
        });
    ListBindings::BindSwitch(
        bindings, names, vm, vm.cShowChannelNamesProperty, [&vm] { return vm.ShowChannelNames(); },
        [&vm](bool on) { vm.SetShowChannelNames(on); });
    ListBindings::BindSwitch(
        bindings, filter, vm, vm.cIsFilteredViewProperty, [&vm] { return vm.IsFilteredView(); },
        [&vm](bool on) { vm.SetIsFilteredView(on); });
}

} // namespace Devices::SolvaneCommon::Views::Mixer
