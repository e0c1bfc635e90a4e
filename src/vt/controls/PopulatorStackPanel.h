// A stack panel filled by a Populator from the descriptors and factory it is made with.
#pragma once

#include "vt/controls/Populator.h"

namespace Vt::Controls
{

class PopulatorStackPanel : public StackPanel
{
    Q_OBJECT

public:
    PopulatorStackPanel(Populator::Descriptors itemsSource, Common::Views::IViewFactory* viewFactory,
                        QWidget* parent = nullptr)
        : StackPanel(Qt::Vertical, parent)
    {
        Populator::SetItemsSource(*this, std::move(itemsSource));
        Populator::SetViewFactory(*this, viewFactory);
    }
};

} // namespace Vt::Controls
