// The Populator of one panel: its descriptors and factory. Held by the panel as a child
// object; it watches the panel only weakly.
#pragma once

#include "vt/common/viewmodels/ViewDescriptor.h"
#include "vt/common/views/IViewFactory.h"
#include "vt/controls/StackPanel.h"

#include <QObject>
#include <QPointer>
#include <optional>
#include <vector>

namespace Vt::Controls
{

class PopulatorImpl : public QObject
{
    Q_OBJECT

public:
    explicit PopulatorImpl(StackPanel& panel);

    const std::optional<std::vector<Common::ViewModels::ViewDescriptor>>& ItemsSource() const
    {
        return m_itemsSource;
    }
    void SetItemsSource(std::optional<std::vector<Common::ViewModels::ViewDescriptor>> source);
    Common::Views::IViewFactory* ViewFactory() const { return m_viewFactory; }
    void SetViewFactory(Common::Views::IViewFactory* factory);

    // Replaces the panel's children by one view per descriptor, once both are set.
    void Populate();

private:
    QPointer<StackPanel> m_panelRef;
    std::optional<std::vector<Common::ViewModels::ViewDescriptor>> m_itemsSource;
    Common::Views::IViewFactory* m_viewFactory = nullptr;
};

} // namespace Vt::Controls
