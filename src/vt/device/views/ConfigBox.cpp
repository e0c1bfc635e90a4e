/*
 * Builds one radio for each page it is given and ties the selected radio to the view model's
 * function view id in both directions. The short constructor passes the framework's pages to the
 * full one, which adds the radios before it binds, so an id from the view model can find its
 * radio.
 */
#include "vt/device/views/ConfigBox.h"

#include "vt/controls/Bindings.h"
#include "vt/controls/RadioGroup.h"
#include "vt/device/viewmodels/ViewType.h"

#include <QLabel>
#include <QVBoxLayout>

namespace Vt::Device::Views
{

using ViewModels::ToViewId;
using ViewModels::ViewType;

std::vector<ConfigBox::Page> ConfigBox::FrameworkPages()
{
    return {{QStringLiteral("Operation"), ToViewId(ViewType::OperatingFunction)},
            {QStringLiteral("Audio Settings"), ToViewId(ViewType::AudioSettingsFunction)},
            {QStringLiteral("Dante Channel Names"), ToViewId(ViewType::ChannelNamesFunction)}};
}

ConfigBox::ConfigBox(ViewModels::IControlVm& viewModel, QWidget* parent)
    : ConfigBox(viewModel, FrameworkPages(), parent)
{
}

ConfigBox::ConfigBox(ViewModels::IControlVm& viewModel, const std::vector<Page>& pages, QWidget* parent)
    : QWidget(parent), m_viewModel(viewModel), m_radioGroup(new Controls::RadioGroup(this))
{
    setObjectName(QStringLiteral("configBox"));
    m_radioGroup->setObjectName(QStringLiteral("radioGroup"));
    for (const Page& page : pages)
        m_radioGroup->AddRadio(page.label, page.viewId);
    m_radioGroup->layout()->setSpacing(8);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(4, 8, 4, 4);
    layout->setSpacing(10);
    layout->addWidget(new QLabel(QStringLiteral("Show in the panel:"), this));
    layout->addWidget(m_radioGroup);
    layout->addStretch(1);

    m_bindings = std::make_unique<Controls::Bindings>(*this);
    ViewModels::IControlVm& vm = m_viewModel;
    m_bindings->TwoWay(
        vm, vm.cFunctionViewIdProperty,
        [this, &vm] { m_radioGroup->SetSelected<std::int32_t>(vm.FunctionViewId()); }, m_radioGroup,
        &Controls::RadioGroup::SelectedItemChanged,
        [this, &vm]
        {
            // A selection that is no integer, such as an empty one, converts to 0. The flag tells
            // that apart from a real id, so the view model keeps its page.
            bool isInt = false;
            const int viewId = m_radioGroup->SelectedItem().toInt(&isInt);
            if (isInt)
                vm.SetFunctionViewId(viewId);
        });
}

// Bindings is complete only in this source file, so the unique_ptr must be destroyed from here.
ConfigBox::~ConfigBox() = default;

} // namespace Vt::Device::Views
