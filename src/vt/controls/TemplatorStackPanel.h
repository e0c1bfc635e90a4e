// A stack panel for a Templator.
#pragma once

#include "vt/controls/Templator.h"

namespace Vt::Controls
{

class TemplatorStackPanel : public StackPanel
{
    Q_OBJECT

public:
    explicit TemplatorStackPanel(QWidget* parent = nullptr) : StackPanel(Qt::Vertical, parent) {}
};

} // namespace Vt::Controls
