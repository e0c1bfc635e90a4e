#pragma once
// What the family's mixer pages build alike: their header toggles, the scroller of a strip list,
// the selectors' column and their bindings, and the unit map made anew each time its toggle is
// turned on.
#include <QBoxLayout>
#include <QPointer>
#include <QString>

class QScrollArea;
class QToolButton;
class QWidget;

namespace Vt::Controls
{
class Bindings;
}

namespace Devices::SolvaneCommon::ViewModels::Mixer
{
class IFunctionVm;
}

namespace Devices::SolvaneCommon::Views::Mixer
{

class BusSelector;
class InputSelector;

class PageParts
{
public:
    PageParts() = delete;

    // A checkable header button without focus.
    static QToolButton* MakeToggle(QWidget* parent, const char* name, const QString& text,
                                   const QString& toolTip);
    // A frameless scroller of a strip list, resizing it to its own size.
    static QScrollArea* MakeStripScroll(const char* name, QWidget* strips);
    // The bus selector above the input selector, each under its caption.
    static QVBoxLayout* MakeSelectors(BusSelector& buses, InputSelector& inputs);

    // The family's page bindings: the selectors' view models (once per load), the channel-names
    // and filtered-view toggles both ways.
    static void BindPage(Vt::Controls::Bindings& bindings, ViewModels::Mixer::IFunctionVm& viewModel,
                         BusSelector& buses, InputSelector& inputs, QToolButton& names, QToolButton& filter);

    // Shown: a new map in the holder, starting from the view model's current state; hidden: the
    // map goes (later, so a signal it is in may finish).
    template <typename TMap, typename TVm>
    static void ShowMap(QPointer<TMap>& map, QBoxLayout& holder, bool show, TVm& viewModel)
    {
        if (show && !map)
        {
            map = new TMap;
            map->SetViewModel(&viewModel);
            holder.addWidget(map, 0, Qt::AlignLeft);
            map->show();
        }
        else if (!show && map)
        {
            TMap* gone = map;
            map = nullptr;
            gone->hide();
            gone->deleteLater();
        }
    }
};

} // namespace Devices::SolvaneCommon::Views::Mixer
