// A stack panel of declared views: one view per ViewMaker in Views, made by ViewFactory when
// the panel is shown or gets another factory, and remade when a maker's view type changes.
#pragma once

#include "vt/controls/StackPanel.h"
#include "vt/controls/ViewMaker.h"

#include <memory>
#include <vector>

namespace Vt::Controls
{

class ViewStackPanel : public StackPanel
{
    Q_OBJECT

public:
    explicit ViewStackPanel(QWidget* parent = nullptr);

    std::vector<std::unique_ptr<ViewMaker>>& Views() { return m_views; }
    ViewMaker& AddView(std::int32_t viewType);

    Common::Views::IViewFactory* ViewFactory() const { return m_viewFactory; }
    void SetViewFactory(Common::Views::IViewFactory* factory);

    void Populate();

protected:
    void showEvent(QShowEvent* event) override;

private:
    void OnMakerChanged(ViewMaker& maker);

    std::vector<std::unique_ptr<ViewMaker>> m_views;
    Common::Views::IViewFactory* m_viewFactory = nullptr;
};

} // namespace Vt::Controls
