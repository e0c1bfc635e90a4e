/*
 * Places two Direction views side by side as the page's content and puts the flyout's restore
 * button among the page's buttons. Confirming the flyout calls SendRestoreDefaults on the view
 * model, while the names themselves are handled inside the directions.
 */
#include "vt/device/views/channelnames/Function.h"

#include "vt/device/views/RestoreDefaultsFlyout.h"
#include "vt/device/views/channelnames/Direction.h"

#include <QHBoxLayout>

namespace Vt::Device::Views::ChannelNames
{

Function::Function(std::shared_ptr<ViewModels::DanteChannels::IFunctionVm> functionVm,
                   Common::ViewModels::INavigator& navigator, QWidget* parent)
    : FunctionPage(functionVm, parent), m_functionVm(std::move(functionVm)), m_navigator(navigator),
      m_flyout(new RestoreDefaultsFlyout(
          this, QStringLiteral("Restore every channel name to the device's default?"),
          QStringLiteral("Yes, restore the names"), [this] { m_functionVm->SendRestoreDefaults(); }))
{
    setObjectName(QStringLiteral("channelNamesFunction"));
    AddButton(m_flyout->RestoreButton());

    auto* columns = new QWidget;
    auto* layout = new QHBoxLayout(columns);
    layout->setContentsMargins(6, 6, 6, 6);
    layout->setSpacing(24);
    // The same index picks the view and its view model, so DirectionVms must keep the order that
    // DirectionView promises and have an entry for each column.
    for (std::size_t i = 0; i < m_directions.size(); ++i)
    {
        m_directions[i] = new Direction(columns);
        m_directions[i]->setMinimumWidth(220);
        m_directions[i]->SetViewModel(m_functionVm->DirectionVms()[i]);
        // Top alignment keeps the shorter column level with the longer one; a collapsed direction
        // takes no room.
        layout->addWidget(m_directions[i], 0, Qt::AlignTop);
    }
    layout->addStretch(1);

    // The whole list shows: the column of panels scrolls up and down, and the page scrolls
    // sideways where it is narrower than both columns.
    columns->setAutoFillBackground(false);
    SetContent(columns);
}

Function::~Function() = default;

} // namespace Vt::Device::Views::ChannelNames
