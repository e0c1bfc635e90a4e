// The Fabricator of one panel: one view per view source of an observed collection, each
// made by the source's own factory from its own descriptor, kept in step with the collection.
#pragma once

#include "vt/common/views/IViewSource.h"
#include "vt/controls/TemplatorImpl.h"

#include <memory>

namespace Vt::Controls
{

class FabricatorImpl : public TemplatorImpl<std::shared_ptr<Common::Views::IViewSource>>
{
public:
    explicit FabricatorImpl(StackPanel& panel)
        : TemplatorImpl(panel,
                        [](const std::shared_ptr<Common::Views::IViewSource>& source) -> QWidget* {
                            return source ? source->ViewFactory().CreateView(source->ViewDescriptor())
                                          : nullptr;
                        })
    {
    }
};

} // namespace Vt::Controls
