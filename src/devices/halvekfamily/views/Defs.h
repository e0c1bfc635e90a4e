#pragma once
// What the Halvek stations' views share: the height of the operation page's panels and the
// formatters as the controls take them.
#include "vt/common/ValueFormatter.h"

#include <memory>

namespace Devices::HalvekFamily::Views
{

struct Defs
{
    Defs() = delete;

    // The height every panel of the operation page's row takes.
    static constexpr int cPanelHeight = 260;
    // The width of the row's small panels (game source, team input, talk output), so that they
    // line up alike.
    static constexpr int cPanelWidth = 190;

    // One of the family's formatters, which live for the program, as a control holds it.
    static std::shared_ptr<const Vt::Common::ValueFormatter>
    Shared(const Vt::Common::ValueFormatter& formatter)
    {
        return std::shared_ptr<const Vt::Common::ValueFormatter>(std::shared_ptr<void>(), &formatter);
    }
};

} // namespace Devices::HalvekFamily::Views
